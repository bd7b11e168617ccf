// IOptionBoard: marks a component as an option board (a scrolling list with a selection mark).
#pragma once

class IOptionBoard {
 public:
  virtual ~IOptionBoard() = default;
};
