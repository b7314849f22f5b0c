#pragma once

// Makes the most recently constructed object of a window class reachable while it exists: the
// about window and the warning dialogs are created once and shown through free functions.
template <class Form>
class ExistingForm {
  public:
    ExistingForm(const ExistingForm&) = delete;
    ExistingForm& operator=(const ExistingForm&) = delete;

    // The window, or nullptr when there is none.
    static Form* existing() { return latest_ ? static_cast<Form*>(latest_) : nullptr; }

  protected:
    ExistingForm() { latest_ = this; }
    ~ExistingForm() {
        if (latest_ == this) {
            latest_ = nullptr;
        }
    }

  private:
    static inline ExistingForm* latest_ = nullptr;
};
