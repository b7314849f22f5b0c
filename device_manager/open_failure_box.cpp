#include "device_manager/open_failure_box.h"

void OpenFailureBox::tell_open_failed(const std::string& address) {
    message_boxes_.show_error(catalogue_.term_label("open_failed"),
                              address + "\n\n" + catalogue_.term_description("open_failed"));
}
