/*
 * Sets up a fixed-size dialog once and refills its title and revision text on each show_about,
 * which blocks until the dialog is closed. Clicks on the company label are caught by an event
 * filter and open the web address through the shell.
 */
#include "common_forms/about_form.h"

#include <QMouseEvent>

#include "common_logic/about_text.h"
#include "common_logic/language_manager.h"
#include "support/build_info.h"
#include "ui_about_form.h"
#include "window_helpers/utf8_text.h"

TAboutForm::TAboutForm(platform::Shell& shell, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TAboutForm>()), shell_(shell) {
    // Registers the resources explicitly, which is needed when they are linked from a static
    // library, and does so before setupUi may use them.
    Q_INIT_RESOURCE(common_forms);
    ui_->setupUi(this);
    // Has to follow setupUi, which gives the dialog the size being fixed here.
    setFixedSize(size());
    // Above the installer's window, which stays on top of the others.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    const Language::Manager& catalogue = Language::Manager::instance();
    setWindowTitle(utf8_text(catalogue.term_label("about_title")));
    ui_->close_button_->setText(utf8_text(catalogue.term_label("about_close_button")));
    ui_->about_company_label_->setText("Vandor\n");
    ui_->about_company_label_->installEventFilter(this);
    connect(ui_->close_button_, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutForm::~TAboutForm() = default;

void TAboutForm::show_about(unsigned revision, const std::string& title) {
    ui_->about_title_label_->setText(utf8_text(title));
    ui_->about_label_->setText(utf8_text(about_text(revision, Language::Manager::instance())));
    ui_->about_image_->show();
    exec();
}

void TAboutForm::about_company_label_Click() {
    shell_.open(maker_web_address);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, as only mouse events may be treated as QMouseEvent.
    if (watched == ui_->about_company_label_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        about_company_label_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
