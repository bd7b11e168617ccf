// The SDK's exception types.
#pragma once

#include <stdexcept>
#include <string>

namespace Zelmar::ZelmarCore {

class ZSdkException : public std::runtime_error {
 public:
  explicit ZSdkException(const std::string& message) : std::runtime_error(message) {}
};

// A request given up because the run is ending (its answer may or may not have been sent).
class ZSdkCancelled : public ZSdkException {
 public:
  using ZSdkException::ZSdkException;
};

class SequenceException : public ZSdkException {
 public:
  using ZSdkException::ZSdkException;
};

class SequenceCancelException : public SequenceException {
 public:
  SequenceCancelException() : SequenceException("Sequence stopped on request") {}
};

}  // namespace Zelmar::ZelmarCore
