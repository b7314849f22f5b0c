#pragma once

// The "don't ask again" flag of the dial-up warning, kept by the device manager's window.
class DialupDontAsk {
  public:
    virtual ~DialupDontAsk() = default;

    virtual bool get_dialup_dont_ask() const = 0;
    virtual void set_dialup_dont_ask() = 0;
};
