// The interfaces a component implements to receive UI events. The event system finds the
// nearest object (the hit one or an ancestor) with an active and enabled handler.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

#define QUIMBEL_UI_HANDLER(Interface, Method, Data) \
  class Interface {                                 \
   public:                                          \
    virtual ~Interface() = default;                 \
    virtual void Method(Data& eventData) = 0;       \
  }

QUIMBEL_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData);
QUIMBEL_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData);
QUIMBEL_UI_HANDLER(IPointerMoveHandler, OnPointerMove, PointerEventData);  // also without a press
QUIMBEL_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData);
QUIMBEL_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData);  // needs a down or click handler
QUIMBEL_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData);
QUIMBEL_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData);
QUIMBEL_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData);
QUIMBEL_UI_HANDLER(IDragHandler, OnDrag, PointerEventData);
QUIMBEL_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData);
QUIMBEL_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData);
QUIMBEL_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData);
QUIMBEL_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData);
QUIMBEL_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData);

#undef QUIMBEL_UI_HANDLER

}  // namespace engine
