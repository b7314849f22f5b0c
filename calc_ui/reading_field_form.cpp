/*
 * Ties the calculator window's widgets to the session and the calculation. User actions come in
 * through signals, key filters and an event filter; a handler then asks for a calculation, informs
 * session_, or passes the work to export_, dialogs_ or links_. In the other direction, small
 * accessors read the inputs and write texts, colours, lists and the chart, addressing edits and
 * lists by enum value. Those values index tables that the constructor fills, so the tables must be
 * complete before the handlers are connected and the session starts. Setters called by program
 * code are kept from running the user's handlers, by signal blockers or by the choice of signal.
 */
#include "calc_ui/reading_field_form.h"

#include <QButtonGroup>
#include <QIcon>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>

#include <algorithm>

#include "calc/input_snapshot.h"
#include "calc/scanner_catalogue.h"
#include "calc/scanner_controls.h"
#include "calc_ui/calculator_dialogs.h"
#include "calc_ui/context_menu.h"
#include "calc_ui/design_fonts.h"
#include "calc_ui/entry_edit.h"
#include "calc_ui/orientation_proposal_dialog.h"
#include "calc_ui/reading_field_chart_view.h"
#include "calc_ui/signal_shape.h"
#include "calc_ui/window_colors.h"
#include "platform/shell.h"
#include "support/build_info.h"
#include "ui_reading_field_form.h"

namespace {

// Longest entry in the physical edits; the constructor leaves the bar code length without this
// limit.
constexpr int physical_edit_length = 20;
constexpr int angle_edit_length = 3;
// Smallest x of the suffix label; show_scanner_line moves it right of this when the title needs
// more room.
constexpr int design_suffix_left = 173;
// Carriage return, the character on which the key filters start a calculation.
constexpr char16_t enter_key = 13;

// The length is passed along because a string_view need not end in a null character.
QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines of a text box; none while it holds no text.
std::vector<std::string> lines_of(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    const QTextDocument* document = memo->document();
    // A QTextDocument has at least one block even when empty, so without this test an empty box
    // would give one empty line instead of none.
    if (document->isEmpty()) {
        return lines;
    }
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        lines.push_back(block.text().toStdString());
    }
    return lines;
}

// Accepts ASCII digits only; QChar::isDigit would also let through the digits of other scripts.
bool is_digit(QChar key) {
    return key >= u'0' && key <= u'9';
}

}  // namespace

TForm1::TForm1(CalculatorDialogs& dialogs, platform::Shell& links, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), dialogs_(dialogs), links_(links) {
    // Has to run before the icon is loaded by its resource path below: the linker can drop the
    // resource registration of a static library that nothing refers to.
    Q_INIT_RESOURCE(calc_ui_images);  // the pictures live in this static library
    ui_->setupUi(this);
    // Takes the current size as the designed one, so it must follow setupUi directly, before
    // anything else can resize the window. Qt holds back resize events of a hidden widget until it
    // is shown, so layout_ exists by the time FormResize uses it.
    record_layout();
    setWindowIcon(QIcon(":/calc_ui/images/application_icon.png"));
    set_design_fonts(*this, *ui_);

    // The order must match CalculatorEdit, whose values the accessors cast to positions here.
    // key_handlers_ below runs in the same order, so a new edit needs an entry at the same
    // position in both.
    edits_ = {ui_->frequency_edit_,
              ui_->distance_edit_,
              ui_->speed_edit_,
              ui_->module_edit_,
              ui_->barcode_height_edit_,
              ui_->barcode_length_edit_,
              ui_->first_scanner_orientation_edit_,
              ui_->second_scanner_orientation_edit_,
              ui_->third_scanner_orientation_edit_,
              ui_->fourth_scanner_orientation_edit_,
              ui_->fifth_scanner_orientation_edit_};
    key_handlers_ = {&TForm1::frequency_edit_KeyPress,
                     &TForm1::distance_edit_KeyPress,
                     &TForm1::speed_edit_KeyPress,
                     &TForm1::module_edit_KeyPress,
                     &TForm1::barcode_height_edit_KeyPress,
                     &TForm1::barcode_length_edit_KeyPress,
                     &TForm1::first_scanner_orientation_edit_KeyPress,
                     &TForm1::second_scanner_orientation_edit_KeyPress,
                     &TForm1::third_scanner_orientation_edit_KeyPress,
                     &TForm1::fourth_scanner_orientation_edit_KeyPress,
                     &TForm1::fifth_scanner_orientation_edit_KeyPress};
    // The order must match CalculatorList, as the list accessors cast its values to positions in
    // this table.
    lists_ = {ui_->code_type_combobox_,
              ui_->print_ratio_combobox_,
              ui_->read_reliability_combobox_,
              ui_->scanner_type_combobox_,
              ui_->scanner_number_combobox_,
              ui_->first_scanner_mirror_combobox_,
              ui_->second_scanner_mirror_combobox_,
              ui_->third_scanner_mirror_combobox_,
              ui_->fourth_scanner_mirror_combobox_,
              ui_->fifth_scanner_mirror_combobox_};
    // Position is the scanner line: 0, 1 and 2, the same numbers as the button ids in
    // connect_handlers and the result of scanner_line().
    line_images_ = {ui_->vrx_210_image_, ui_->vrx_410_image_, ui_->vrx_520_image_};

    // The edits ahead of the first orientation are physical quantities, the rest are angles.
    // Frequency, at position 0, thus takes up to 20 characters and the first orientation, at
    // position 6, up to 3, while the bar code length at position 5 has no limit and is the only
    // one to select its whole text on entry.
    for (int i = 0; i < calculator_edit_count; ++i) {
        const bool physical = i < static_cast<int>(CalculatorEdit::first_scanner_orientation);
        const bool unlimited = i == static_cast<int>(CalculatorEdit::barcode_length);
        if (!unlimited) {
            edits_[i]->set_max_entry_length(physical ? physical_edit_length : angle_edit_length);
        }
        edits_[i]->set_select_all_on_entry(unlimited);
        // i is captured by value, so each edit keeps its own handler after the loop has moved on.
        // The key goes by reference because the handler answers by changing it.
        edits_[i]->set_character_filter([this, i](QChar& key) { (this->*key_handlers_[i])(key); });
    }
    // Mouse releases on these two go through eventFilter, which turns them into link clicks.
    ui_->copyright_label_->installEventFilter(this);
    ui_->vandor_image_->installEventFilter(this);

    // Points into the chart that the graph_ widget holds, so it owns nothing. It has to be set
    // before the session starts, since visualize_calculated_data draws through it.
    chart_ = &ui_->graph_->chart();
    export_ = std::make_unique<CalculatorExport>(*ui_->graph_, session_, dialogs_);
    ui_->copyright_label_->setText(QStringLiteral("© 2026 Vandor. All rights reserved."));
    ui_->version_label_->setText(QStringLiteral("version ") + product_version);

    connect_handlers();
    set_chart_menu();
    // The creation steps that the design file does not hold, the defaults and a first run.
    session_.start();
}

// Defined here, where the generated header makes Ui::TForm1 complete, as std::unique_ptr needs to
// delete it.
TForm1::~TForm1() = default;

void TForm1::connect_handlers() {
    connect(ui_->calculation_button_, &QPushButton::clicked, this,
            &TForm1::calculation_button_Click);
    connect(ui_->default_settings_button_, &QPushButton::clicked, this,
            &TForm1::default_settings_button_Click);
    connect(ui_->close_button_, &QPushButton::clicked, this, &TForm1::close_button_Click);
    connect(ui_->save_button_, &QPushButton::clicked, this, &TForm1::save_button_Click);
    connect(ui_->load_button_, &QPushButton::clicked, this, &TForm1::load_button_Click);
    connect(ui_->save_graph_button_, &QPushButton::clicked, this, &TForm1::save_graph_button_Click);

    // The radio group and the check box run their handlers when the user changes them, the
    // lists when the user picks an entry; the session sets them without.
    lines_ = new QButtonGroup(this);
    // The ids are the scanner line numbers; set_scanner_line looks a button up by them.
    lines_->addButton(ui_->vrx_210_radiobutton_, 0);
    lines_->addButton(ui_->vrx_410_radiobutton_, 1);
    lines_->addButton(ui_->vrx_520_radiobutton_, 2);
    connect(lines_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            scanner_radiogroup_Click();
        }
    });
    connect(ui_->low_bar_height_checkbox_, &QCheckBox::toggled, this,
            &TForm1::low_bar_height_checkbox_Click);

    // QComboBox::activated comes from the user alone, so set_list_position and the refilling of
    // lists do not start a handler. It also comes when the user picks the entry that is already
    // current. With currentIndexChanged, filling the five mirror lists would run their handlers
    // midway.
    const auto on_pick = [this](QComboBox* list, void (TForm1::*handler)()) {
        connect(list, &QComboBox::activated, this, handler);
    };
    on_pick(ui_->scanner_type_combobox_, &TForm1::scanner_type_combobox_Change);
    on_pick(ui_->code_type_combobox_, &TForm1::code_type_combobox_Change);
    on_pick(ui_->scanner_number_combobox_, &TForm1::scanner_number_combobox_Change);
    on_pick(ui_->print_ratio_combobox_, &TForm1::print_ratio_combobox_Change);
    on_pick(ui_->read_reliability_combobox_, &TForm1::read_reliability_combobox_Change);
    on_pick(ui_->first_scanner_mirror_combobox_, &TForm1::first_scanner_mirror_combobox_Change);
    on_pick(ui_->second_scanner_mirror_combobox_, &TForm1::second_scanner_mirror_combobox_Change);
    on_pick(ui_->third_scanner_mirror_combobox_, &TForm1::third_scanner_mirror_combobox_Change);
    on_pick(ui_->fourth_scanner_mirror_combobox_, &TForm1::fourth_scanner_mirror_combobox_Change);
    on_pick(ui_->fifth_scanner_mirror_combobox_, &TForm1::fifth_scanner_mirror_combobox_Change);

    // Typing does not recalculate; a report made afterwards does first.
    for (EntryEdit* edit : edits_) {
        // textEdited is not sent for setText, so texts written through set_edit_text do not count
        // as edits by the user.
        connect(edit, &QLineEdit::textEdited, this, [this] { session_.mark_edited(); });
    }
}

// The one place of the chart's context menu.
void TForm1::set_chart_menu() {
    set_context_menu(
        *ui_->graph_, *this,
        {
            {"Export report as PDF…", [this] { export_report_action_Click(); }},
            {"Print report…", [this] { print_report_action_Click(); }, QKeySequence::Print},
            {"Save chart as SVG…", [this] { save_chart_svg_action_Click(); }},
            {"Copy chart", [this] { copy_chart_action_Click(); }},
            {},
            {"Propose orientations…", [this] { propose_orientations_action_Click(); },
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        });
}

// ---- CalculatorWindow

std::string TForm1::edit_text(CalculatorEdit edit) const {
    return edits_[static_cast<int>(edit)]->text().toStdString();
}

// Gives -1 while the list has no current entry.
int TForm1::list_position(CalculatorList list) const {
    return lists_[static_cast<int>(list)]->currentIndex();
}

bool TForm1::low_bar_height_checked() const {
    return ui_->low_bar_height_checkbox_->isChecked();
}

int TForm1::scanner_line() const {
    if (ui_->vrx_210_radiobutton_->isChecked()) {
        return 0;
    }
    return ui_->vrx_520_radiobutton_->isChecked() ? 2 : 1;
}

void TForm1::clear_status_messages() {
    ui_->status_message_memo_->clear();
}

void TForm1::append_status_message(std::string_view line) {
    ui_->status_message_memo_->appendPlainText(text_of(line));
}

// Keeps the enum value as well, since the palette holds only the resulting colour. The default
// text colour comes from a fresh QPalette, not from the box's own, which may still carry the
// colour of the previous message.
void TForm1::set_status_color(MessageColor color) {
    status_color_ = color;
    QPalette palette = ui_->status_message_memo_->palette();
    const QColor text = message_color(color, QPalette().color(QPalette::WindowText));
    palette.setColor(QPalette::Text, text);
    ui_->status_message_memo_->setPalette(palette);
}

void TForm1::clear_output_messages() {
    ui_->output_message_memo_->clear();
}

void TForm1::append_output_message(std::string_view line) {
    ui_->output_message_memo_->appendPlainText(text_of(line));
}

// Any colour other than red and fuchsia gives the edit the application's normal base colour again,
// so that is how a mark is removed. The enum value is kept in field_colors_ beside the palette.
void TForm1::set_edit_color(CalculatorEdit edit, FieldColor color) {
    const int i = static_cast<int>(edit);
    field_colors_[i] = color;
    QPalette palette = edits_[i]->palette();
    const QColor base = color == FieldColor::red       ? red_color
                        : color == FieldColor::fuchsia ? fuchsia_color
                                                       : QPalette().color(QPalette::Base);
    palette.setColor(QPalette::Base, base);
    edits_[i]->setPalette(palette);
}

void TForm1::set_indicator(IndicatorColor color) {
    indicator_ = color;
    ui_->signal_shape_->set_color(indicator_color(color));
}

void TForm1::show_graph_page() {
    ui_->output_pagecontrol_->setCurrentWidget(ui_->graph_tabsheet_);
}

// Drawing goes straight to the chart, which does not know its widget, so the repaint has to be
// requested separately. The redraw also decides anew which series are shown, undoing clicks on the
// legend.
void TForm1::visualize_calculated_data(const ScannerSetup& setup,
                                       const ReadingFieldResult& result) {
    chart_->draw(setup, result);
    ui_->graph_->update();
}

// ---- CalculatorControls

void TForm1::set_edit_text(CalculatorEdit edit, std::string_view text) {
    edits_[static_cast<int>(edit)]->setText(text_of(text));
}

void TForm1::set_edit_enabled(CalculatorEdit edit, bool enabled) {
    edits_[static_cast<int>(edit)]->setEnabled(enabled);
}

void TForm1::set_list_position(CalculatorList list, int position) {
    lists_[static_cast<int>(list)]->setCurrentIndex(position);
}

void TForm1::set_list_enabled(CalculatorList list, bool enabled) {
    lists_[static_cast<int>(list)]->setEnabled(enabled);
}

bool TForm1::list_enabled(CalculatorList list) const {
    return lists_[static_cast<int>(list)]->isEnabled();
}

void TForm1::set_low_bar_height(bool checked) {
    // Without the blocker, toggled would run low_bar_height_checkbox_Click and start a calculation
    // while the controls are still being set.
    const QSignalBlocker blocker(ui_->low_bar_height_checkbox_);
    ui_->low_bar_height_checkbox_->setChecked(checked);
}

void TForm1::set_scanner_line(int line) {
    // Only the group is blocked, since its idToggled runs scanner_radiogroup_Click; the buttons
    // still uncheck one another and repaint. The line must be 0, 1 or 2, as the group returns null
    // for an unknown id.
    const QSignalBlocker blocker(lines_);
    lines_->button(line)->setChecked(true);
}

// The suffix letter follows the model name; with a font wider than the design's it moves
// right so that it does not cover the name.
void TForm1::show_scanner_line(int line) {
    for (int shown = 0; shown < 3; ++shown) {
        line_images_[shown]->setVisible(shown == line);
    }
    QLabel* title = ui_->VRX_title_label_;
    title->setText(text_of(scanner_model_name(line)));
    // The width has to be fitted after the new text is set, because the suffix position below is
    // worked out from it.
    title->resize(title->sizeHint().width(), title->height());
    QLabel* suffix = ui_->VRX_title_n_label_;
    // With the title at x 20 and 140 wide, its right edge is at 160 and the suffix stays at 173;
    // at a width of 170 the edge is at 190 and the suffix moves there.
    suffix->move(std::max(design_suffix_left, title->x() + title->width()), suffix->y());
}

// The earlier selection is not restored here, unlike in fill_mirror_lists, so a caller that wants
// a certain type must set the position afterwards.
void TForm1::fill_scanner_types(int line) {
    QStringList types;
    for (const std::string_view type : scanner_type_names(line)) {
        types << text_of(type);
    }
    ui_->scanner_type_combobox_->clear();
    ui_->scanner_type_combobox_->addItems(types);
}

void TForm1::fill_mirror_lists(int line) {
    QStringList speeds;
    for (const int speed : mirror_speeds(line)) {
        speeds << QString::number(speed);
    }
    for (int k = 0; k < max_scanners; ++k) {
        QComboBox* list = lists_[static_cast<int>(mirror_list(k))];
        // Read before clear(), which resets it to -1. What is kept is the position, not the speed:
        // the third entry stays the third even if the new line has another speed there. A position
        // past the end of the new list leaves nothing selected.
        const int position = list->currentIndex();
        list->clear();
        list->addItems(speeds);
        list->setCurrentIndex(position);
    }
}

std::vector<std::string> TForm1::status_messages() const {
    return lines_of(ui_->status_message_memo_);
}

std::vector<std::string> TForm1::output_messages() const {
    return lines_of(ui_->output_message_memo_);
}

// ---- Handlers

void TForm1::calculation_button_Click() {
    do_calculation();
}

void TForm1::default_settings_button_Click() {
    // The defaults go in first so that the calculation reads them.
    session_.setting_of_default_settings();
    do_calculation();
}

void TForm1::close_button_Click() {
    close();
}

void TForm1::save_button_Click() {
    const std::string path = dialogs_.save_settings_name();
    // A file that cannot be written is left as it was; the user learns why.
    std::error_code error;
    // An empty path ends the test before anything is written, so neither a file nor an error
    // message results. Otherwise error is filled by the failed save and goes into the message.
    if (!path.empty() && !session_.save_settings_file(path, error)) {
        dialogs_.show_write_error(cannot_write_text("settings", path, error));
    }
}

void TForm1::load_button_Click() {
    const std::string path = dialogs_.open_settings_name();
    if (!path.empty()) {
        session_.load_settings_file(path);
    }
}

void TForm1::save_graph_button_Click() {
    export_->save_graph();
}

void TForm1::copyright_label_Click() {
    links_.open(maker_web_address);
}

void TForm1::vandor_image_Click() {
    copyright_label_Click();
}

void TForm1::export_report_action_Click() {
    export_->export_report();
}

void TForm1::print_report_action_Click() {
    export_->print();
}

void TForm1::save_chart_svg_action_Click() {
    export_->save_svg();
}

void TForm1::copy_chart_action_Click() {
    export_->copy_chart();
}

// The search runs on its own thread for a copy of the inputs; the dialog shows its
// progress and then the proposal.
void TForm1::propose_orientations_action_Click() {
    OrientationProposalDialog dialog(InputSnapshot(*this), this);
    // Any result other than Accepted leaves the inputs as they are. The proposal is read while the
    // dialog, a local object, still exists.
    if (dialog.exec() == QDialog::Accepted) {
        session_.apply_orientation_proposal(dialog.proposal());
    }
}

// This handler and the next three report to the session which input changed, whereas those from
// the print ratio on only ask for a new calculation.
void TForm1::scanner_radiogroup_Click() {
    session_.scanner_line_changed();
}

void TForm1::scanner_type_combobox_Change() {
    session_.scanner_type_changed();
}

void TForm1::code_type_combobox_Change() {
    session_.code_type_changed();
}

void TForm1::scanner_number_combobox_Change() {
    session_.scanner_number_changed();
}

void TForm1::print_ratio_combobox_Change() {
    do_calculation();
}
void TForm1::read_reliability_combobox_Change() {
    do_calculation();
}
void TForm1::first_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::second_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::third_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::fourth_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::fifth_scanner_mirror_combobox_Change() {
    do_calculation();
}
void TForm1::low_bar_height_checkbox_Click() {
    do_calculation();
}

// ---- Key filters

void TForm1::frequency_edit_KeyPress(QChar& key) {
    // The physical edits pass themselves along because the check for a second decimal point needs
    // their text; the angle edits have no such check.
    local_physical_edit_KeyPress(ui_->frequency_edit_, key);
}
void TForm1::distance_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->distance_edit_, key);
}
void TForm1::speed_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->speed_edit_, key);
}
void TForm1::module_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->module_edit_, key);
}
void TForm1::barcode_height_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->barcode_height_edit_, key);
}
void TForm1::barcode_length_edit_KeyPress(QChar& key) {
    local_physical_edit_KeyPress(ui_->barcode_length_edit_, key);
}
void TForm1::first_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::second_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::third_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::fourth_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}
void TForm1::fifth_scanner_orientation_edit_KeyPress(QChar& key) {
    local_angle_edit_KeyPress(key);
}

// Answers through the key: unchanged or replaced it is accepted, set to the null character it is
// refused. Typing "1,5" passes the 1, turns the comma into a point and passes the 5, giving "1.5";
// a further comma or point is refused. Letters and signs are refused too, so no negative number or
// exponent can be typed.
void TForm1::local_physical_edit_KeyPress(EntryEdit* edit, QChar& key) {
    if (is_digit(key)) {
        return;
    }
    // Done before the test for a point, so that a comma and a point share the same check for a
    // second one.
    if (key == u',') {
        key = u'.';  // a decimal comma; the settings file keeps the point
    }
    if (key == u'.') {
        if (edit->kept_text().contains('.')) {
            key = QChar();
        }
        return;
    }
    // Enter calculates and is left unchanged, so it does not fall through to the refusal below.
    if (key == QChar(enter_key)) {
        do_calculation();
        return;
    }
    key = QChar();
}

// Takes digits and Enter only, so typed angles are whole and not negative. With the length limit
// of 3 they can still reach 999; keeping them within a full turn is not done here.
void TForm1::local_angle_edit_KeyPress(QChar& key) {
    if (is_digit(key)) {
        return;
    }
    if (key == QChar(enter_key)) {
        do_calculation();
        return;
    }
    key = QChar();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        auto* clicked = static_cast<QWidget*>(watched);
        // The widget that got the press also gets the release, even when the pointer has left it.
        // The test of the rectangle lets the user drag off the label to cancel the click.
        if (mouse->button() == Qt::LeftButton &&
            clicked->rect().contains(mouse->position().toPoint())) {
            if (watched == ui_->copyright_label_) {
                copyright_label_Click();
            } else if (watched == ui_->vandor_image_) {
                vandor_image_Click();
            }
        }
    }
    // The base class returns false, so the event still reaches the widget after a link has been
    // opened.
    return QWidget::eventFilter(watched, event);
}

// ---- Layout

// The output pages, the message boxes and the buttons follow the window's right and lower
// edges once it is larger than designed.
void TForm1::record_layout() {
    using A = DesignedLayout::Across;
    using D = DesignedLayout::Down;
    // The size at this moment is the reference for all the positions that place() works out later.
    layout_ = std::make_unique<DesignedLayout>(size());
    layout_->follow(ui_->vandor_image_, A::moves, D::stays);
    layout_->follow(ui_->output_pagecontrol_, A::stretches, D::stretches);
    layout_->follow(ui_->graph_, A::stretches, D::stretches);
    // The chart stretches, so its middle moves by half the added width: in a window 100 pixels
    // wider it lies 50 further right, and the arrow and its label go with it.
    layout_->follow(ui_->arrow_image_, A::moves_half, D::stays);
    layout_->follow(ui_->graph_direction_label_, A::moves_half, D::stays);
    layout_->follow(ui_->output_message_memo_, A::stretches, D::stretches);
    for (QPushButton* button : {ui_->calculation_button_, ui_->save_button_, ui_->load_button_,
                                ui_->save_graph_button_, ui_->default_settings_button_}) {
        layout_->follow(button, A::stays, D::moves);
    }
    layout_->follow(ui_->close_button_, A::moves, D::moves);
    layout_->follow(ui_->full_reading_label_, A::moves, D::moves);
    layout_->follow(ui_->signal_shape_, A::moves, D::moves);
    layout_->follow(ui_->status_message_label_, A::stays, D::moves);
    // Grows in width only; the added height goes to the output pages above, which stretch
    // downwards.
    layout_->follow(ui_->status_message_memo_, A::stretches, D::moves);
    layout_->follow(ui_->copyright_label_, A::stays, D::moves);
    layout_->follow(ui_->version_label_, A::moves, D::moves);
}

// Also runs when the window is first shown, as Qt then delivers the pending resize event.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm1::FormResize() {
    // The window's own size: on Linux the frame belongs to the window manager.
    layout_->place(size());
}
