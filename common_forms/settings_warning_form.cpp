#include "common_forms/settings_warning_form.h"

#include "ui_settings_warning_form.h"
#include "window_helpers/utf8_text.h"

TSettingsWarningForm::TSettingsWarningForm(const Texts& texts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSettingsWarningForm>()) {
    Q_INIT_RESOURCE(common_forms);
    ui_->setupUi(this);
    setFixedSize(size());
    setWindowTitle(utf8_text(texts.title));
    ui_->ok_button_->setText(utf8_text(texts.ok_button));
    ui_->cancel_button_->setText(utf8_text(texts.cancel_button));
    ui_->details_button_->setText(utf8_text(texts.detail_button));
    ui_->ip_address_label_->clear();
    connect(ui_->details_button_, &QPushButton::clicked, this, [this] { details_button_Click(); });
}

TSettingsWarningForm::~TSettingsWarningForm() = default;

bool TSettingsWarningForm::show_modal(const std::string& address_line, const std::string& url_line,
                                      const std::string& message) {
    ui_->ip_address_label_->setText(utf8_text(address_line));
    ui_->url_label_->setText(utf8_text(url_line));
    ui_->url_label_->adjustSize();
    ui_->message_label_->setText(utf8_text(message));
    return exec() == QDialog::Accepted;
}

QCheckBox& TSettingsWarningForm::dont_ask_box() {
    return *ui_->dont_ask_box_;
}
