// Registers a data asset type whose JSON is read through its Fields declaration, so that its
// clip, sprite and other asset references are written {"$asset": "path"} like in scenes.
#pragma once

#include <memory>

#include "engine/core/FieldVisitor.h"
#include "engine/io/Resources.h"

template <class T>
void RegisterFieldsAsset() {
  engine::Resources::RegisterKind(typeid(T), {".json"},
                                  [](const engine::AssetSource& source) -> std::unique_ptr<engine::Asset> {
                                    auto doc = engine::Resources::ReadJson(source.path);
                                    if (!doc) return nullptr;
                                    auto asset = std::make_unique<T>();
                                    engine::LoadFields(*asset, *doc, source.path);
                                    return asset;
                                  });
}
