#include "device_manager/open_failure_box.h"

#include "common_forms/message_boxes.h"
#include "window_helpers/utf8_text.h"

void OpenFailureBox::tell_open_failed(const std::string& address) {
    show_error(utf8_text(catalogue_.term_label("open_failed")),
               utf8_text(address + "\n\n" + catalogue_.term_description("open_failed")));
}
