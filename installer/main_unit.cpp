/*
 * Puts the installer wizard on screen and links it to the user in both directions. Clicks are
 * passed to the wizard, and the wizard's steps act on the window through operations that write
 * messages, switch buttons and hand out the canvas of the step list. The constructor prepares the
 * window; the first show then queues FormShow, which checks the system and enters the wizard's
 * current step. A waiting step handles events from inside its own call, so a click or a close can
 * arrive while that step is still running.
 */
#include "installer/main_unit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <thread>

#include "common_forms/about_form.h"
#include "common_forms/message_boxes.h"
#include "common_logic/device_opening.h"
#include "installer/bold_markers.h"
#include "installer/installer_steps.h"
#include "installer/setup_program.h"
#include "platform/system.h"
#include "ui_main_unit.h"
#include "window_helpers/utf8_text.h"

namespace {

constexpr unsigned about_revision = 306;
constexpr int message_tab_width = 48;

// An empty std::function throws when called, so the wait of the status manager needs a real one in
// its place.
Status::SleepFunction sleep_or_real(Status::SleepFunction sleep) {
    if (sleep) {
        return sleep;
    }
    return [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); };
}

}  // namespace

// Members are initialised in the order the class declares them, which puts the language, device
// and status managers before the wizard that receives them. The wizard also receives this window
// while ui_ has no controls yet: setupUi runs only in the body, so no window operation may be
// called before then.
TMainForm::TMainForm(InstallerServices services, Language::Manager& catalogue,
                     TAboutForm& about_form, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TMainForm>()),
      shell_(services.shell),
      system_(services.system),
      message_boxes_(services.message_boxes),
      language_manager_(catalogue),
      about_form_(about_form),
      device_manager_(services.adapters, services.discovery),
      status_manager_(
          language_manager_, [this] { process_events(); }, sleep_or_real(services.sleep)),
      wizard_(*this, status_manager_,
              {language_manager_, device_manager_, shell_, services.internet_settings,
               services.internet_registry, Status::setup_program_path(services.program_folder),
               std::move(services.setup_program_check)}) {
    // Registers the compiled-in images, which a static library does not do by itself; the
    // ":/installer" paths below find nothing without it.
    Q_INIT_RESOURCE(installer_images);
    ui_->setupUi(this);
    // setupUi has just given the window its designed size, which is pinned here.
    setFixedSize(size());
    // Changing the flags of a visible window hides it, so this is done before the first show.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    move(0, 0);
    ui_->messages_->setTabStopDistance(message_tab_width);
    ui_->about_button_->setIcon(QIcon(":/installer/images/about_button.png"));

    apply_language();
    ui_->status_image_->fill_white();
    Status::create_steps(status_manager_);
    // Going through QIcon fits the logo to the label: a larger image is scaled down, a smaller one
    // keeps its size.
    ui_->logo_image_->setPixmap(
        QIcon(":/installer/images/installer_logo.png").pixmap(ui_->logo_image_->size()));

    connect(ui_->start_button_, &QPushButton::clicked, this, &TMainForm::start_button_Click);
    connect(ui_->next_button_, &QPushButton::clicked, this, &TMainForm::next_button_Click);
    connect(ui_->cancel_button_, &QPushButton::clicked, this, &TMainForm::cancel_button_Click);
    connect(ui_->close_button_, &QPushButton::clicked, this, &TMainForm::close_button_Click);
    connect(ui_->about_button_, &QToolButton::clicked, this, &TMainForm::about_button_Click);
    connect(ui_->proxy_details_button_, &QPushButton::clicked, this,
            &TMainForm::proxy_details_button_Click);
    connect(ui_->dialup_details_button_, &QPushButton::clicked, this,
            &TMainForm::dialup_details_button_Click);
}

// Defined here because the header only declares Ui::TMainForm, and unique_ptr needs the complete
// type to delete it.
TMainForm::~TMainForm() = default;

// Empties the description and the messages instead of translating them, so a call during a step
// would lose that step's text.
void TMainForm::apply_language() {
    const Language::Manager& terms = language_manager_;
    setWindowTitle(utf8_text(terms.term_label("main_title")));
    ui_->close_button_->setText(utf8_text(terms.term_label("main_close_button")));
    ui_->start_button_->setText(utf8_text(terms.term_label("main_start_button")));
    ui_->cancel_button_->setText(utf8_text(terms.term_label("main_cancel_button")));
    ui_->next_button_->setText(utf8_text(terms.term_label("main_next_button")));
    ui_->proxy_details_button_->setText(utf8_text(terms.term_label("main_proxy_detail_button")));
    ui_->dialup_details_button_->setText(utf8_text(terms.term_label("main_dialup_detail_button")));
    ui_->description_label_->clear();
    clear_messages();
}

// Show events can come more than once, so shown_ lets only the first queue FormShow. The zero
// timer runs it from the event loop, after this handler has returned.
void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        QTimer::singleShot(0, this, &TMainForm::FormShow);
    }
}

// Both checks are made even if the first fails, so a user may see two error boxes before the
// window closes.
void TMainForm::FormShow() {
    const Language::Manager& terms = language_manager_;
    bool refused = false;
    if (!system_.supported_version()) {
        show_error_box(terms.term_label("main_invalid_windows_revision_title"),
                       terms.term_label("main_invalid_windows_revision_text"));
        refused = true;
    }
    if (!system_.is_admin()) {
        show_error_box(terms.term_label("main_not_admin_title"),
                       terms.term_label("main_not_admin_text"));
        refused = true;
    }
    if (refused) {
        // Takes effect once the welcome step has been entered; until then the wizard stays there.
        refused_ = true;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    wizard_.show_step(wizard_.current_step);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A step waiting inside an event handler returns at its next slice without touching the
    // window; the program ends once that handler has returned to the event loop.
    status_manager_.stop();
    event->accept();
}

void TMainForm::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click that a control left unhandled comes up here too: only the bare background
    // is the shortcut.
    if (childAt(event->position().toPoint()) == nullptr) {
        FormDblClick();
    }
}

// After a failed check, Start, Next and the double click do nothing until the queued close
// arrives. Cancel and Close do not look at refused_.
void TMainForm::start_button_Click() {
    if (!refused_) {
        wizard_.next_step();
    }
}

void TMainForm::next_button_Click() {
    if (!refused_) {
        wizard_.next();
    }
}

void TMainForm::cancel_button_Click() {
    wizard_.cancel();
}

void TMainForm::close_button_Click() {
    close();
}

void TMainForm::about_button_Click() {
    about_form_.show_about(about_revision, windowTitle().toStdString());
}

void TMainForm::proxy_details_button_Click() {
    open_details_document("proxy_details_pdf", language_manager_, shell_);
}

void TMainForm::dialup_details_button_Click() {
    open_details_document("dialup_details_pdf", language_manager_, shell_);
}

void TMainForm::FormDblClick() {
    if (!refused_) {
        wizard_.next_step();
    }
}

QPushButton* TMainForm::wizard_button(Status::Button button) const {
    switch (button) {
        case Status::Button::start:
            return ui_->start_button_;
        case Status::Button::next:
            return ui_->next_button_;
        case Status::Button::cancel:
            return ui_->cancel_button_;
        case Status::Button::close:
            return ui_->close_button_;
        case Status::Button::proxy_details:
            return ui_->proxy_details_button_;
        case Status::Button::dialup_details:
            return ui_->dialup_details_button_;
    }
    // Reached only by a value without a case above. Leaving out a default label lets the compiler
    // warn about an enumerator that has no case.
    return ui_->close_button_;
}

void TMainForm::show_button(Status::Button which, bool visible) {
    wizard_button(which)->setVisible(visible);
}

void TMainForm::enable_button(Status::Button which, bool enabled) {
    wizard_button(which)->setEnabled(enabled);
}

void TMainForm::focus_button(Status::Button which) {
    wizard_button(which)->setFocus();
}

void TMainForm::show_logo() {
    ui_->logo_panel_->show();
    ui_->logo_panel_->raise();
}

void TMainForm::set_description(const std::string& description) {
    ui_->description_label_->setText(utf8_text(description));
}

// Appends a line in the current message format and returns its block number, which
// rewrite_message_line takes. A line break in the text starts a further block: if the first line
// is "a\nb", it returns 0 and the next line gets 2.
int TMainForm::add_marked_line(const Status::MarkedLine& line) {
    QTextCursor cursor(ui_->messages_->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, which the first line fills. The block count is 1
    // both before and after that line, so a flag has to tell the two apart.
    if (has_message_lines_) {
        cursor.insertBlock();
    }
    has_message_lines_ = true;
    const int number = cursor.blockNumber();
    const int line_start = cursor.position();
    cursor.insertText(utf8_text(line.text), message_format_);
    // Positions count as the document does: UTF-16 units, one for each line break.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const Status::BoldItem& run : line.bold) {
        // Runs are given in UTF-8 bytes and must begin and end between characters. For "é ok" with
        // a run at byte 3 of length 2, the first 3 bytes decode to 2 units, so bold starts at
        // line_start + 2 and covers 2 units.
        const int start = line_start + QString::fromUtf8(line.text.data(), run.start).size();
        const int length = QString::fromUtf8(line.text.data() + run.start, run.length).size();
        QTextCursor selection(ui_->messages_->document());
        selection.setPosition(start);
        selection.setPosition(start + length, QTextCursor::KeepAnchor);
        // Merging changes the weight alone; the line's colour and underline stay.
        selection.mergeCharFormat(bold);
    }
    return number;
}

// A number beyond the last block is ignored. Numbers obtained before clear_messages must not be
// used afterwards, as they may then name a different line.
void TMainForm::rewrite_message_line(int line, const std::string& replacement) {
    const QTextBlock block = ui_->messages_->document()->findBlockByNumber(line);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    // At the start of a block this is the format of its first character. The whole replacement
    // takes it, so bold runs further along the old line are lost.
    const QTextCharFormat format = QTextCursor(block).charFormat();
    // The selection stops before the block's separator, so later lines keep their numbers as long
    // as the replacement has no line break.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(utf8_text(replacement), format);
}

// Applies to lines added from now on. The colour stays until it is set again: neither
// set_message_plain nor clear_messages resets it.
void TMainForm::set_message_color(Status::Colour colour) {
    message_format_.setForeground(QColor(colour.red, colour.green, colour.blue));
}

void TMainForm::set_message_bold() {
    message_format_.setFontWeight(QFont::Bold);
}

void TMainForm::set_message_underline() {
    message_format_.setFontUnderline(true);
}

void TMainForm::set_message_plain() {
    message_format_.setFontWeight(QFont::Normal);
    message_format_.setFontItalic(false);
    message_format_.setFontUnderline(false);
    message_format_.setFontStrikeOut(false);
}

void TMainForm::clear_messages() {
    ui_->messages_->clear();
    has_message_lines_ = false;
}

Status::Canvas& TMainForm::status_canvas() {
    return *ui_->status_image_;
}

// Busy states do not nest: a second true replaces the cursor object, and a single false ends the
// busy state.
void TMainForm::set_busy(bool busy) {
    if (busy) {
        busy_cursor_.emplace();
        // The window handles no events while busy: the cursor must reach the screen now.
        QGuiApplication::sync();
    } else {
        busy_cursor_.reset();
    }
}

// Handlers for clicks and closing can run before this returns, so the wizard's state may have
// changed for the step that called it.
void TMainForm::process_events() {
    QApplication::processEvents();
}

void TMainForm::show_error_box(const std::string& title, const std::string& message) {
    message_boxes_.show_error(title, message);
}

bool TMainForm::ask_question(const std::string& title, const std::string& message) {
    return message_boxes_.ask_yes_no(title, message);
}
