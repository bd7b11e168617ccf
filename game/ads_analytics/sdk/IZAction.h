// IZAction: the contract of an SDK job, run on the thread pool by the job pump.
#pragma once

#include <exception>
#include <memory>

namespace Zelmar::ZelmarCore {

class IZAction : public std::enable_shared_from_this<IZAction> {
 public:
  virtual ~IZAction() = default;
  virtual std::exception_ptr Exception() const = 0;  // the failure of the last run, if any
  virtual bool Done() const = 0;
  virtual void Schedule() = 0;  // append to the job queue
  virtual void Cancel() = 0;
  virtual void Invoke() = 0;
  virtual bool CanInvoke() const = 0;  // ready to run now
};

}  // namespace Zelmar::ZelmarCore
