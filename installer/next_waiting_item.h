#pragma once

#include "installer/status_item.h"

namespace Status {

// A step that waits for Next: it writes its messages, then shows Next and gives it the focus;
// leaving it hides Next and clears the messages.
class NextWaitingItem : public Item {
  public:
    using Item::Item;

    bool enter(Wizard& wizard) final;
    bool leave(Wizard& wizard) final;

  protected:
    virtual void write_messages(Wizard& wizard) = 0;
};

}  // namespace Status
