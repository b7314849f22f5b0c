#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/under_wine.h"

// The widths the windows are laid out for are Tahoma's and its stand-in's: under Wine the
// offscreen platform knows no condensed family, and Wine's Tahoma is wider than Windows'.
#define SKIP_WITHOUT_DESIGN_FONT_WIDTHS()                                          \
    if (under_wine()) {                                                            \
        GTEST_SKIP() << "under Wine the design fonts have other widths than here"; \
    }

// The texts of a window's buttons, check boxes, radio buttons, group boxes and labels (shown or
// hidden) that do not fit into their control as it is placed, each as "name: 'text' needs N
// pixels, has M". A button's text must fit between its frame's edges, a label's into its
// contents (a word-wrapped one in its height).
inline std::vector<std::string> cut_off_texts(QWidget& window) {
    std::vector<std::string> cut;
    const auto note = [&cut](const QWidget& control, const QString& text, int needs, int has) {
        if (needs > has) {
            cut.push_back(control.objectName().toStdString() + ": '" + text.toStdString() +
                          "' needs " + std::to_string(needs) + " pixels, has " +
                          std::to_string(has));
        }
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        QString text = button->text();
        text.remove('&');
        if (text.isEmpty()) {
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        option.rect = button->rect();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<QRadioButton*>(button) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (auto* push = qobject_cast<QPushButton*>(button)) {
            if (push->autoDefault() || push->isDefault()) {
                option.features |= QStyleOptionButton::AutoDefaultButton;
            }
        }
        const int has = button->style()->subElementRect(contents, &option, button).width();
        note(*button, text, button->fontMetrics().horizontalAdvance(text), has);
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        note(*box, box->title(), box->fontMetrics().horizontalAdvance(box->title()), box->width());
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) {
            continue;
        }
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        if (label->wordWrap()) {
            note(*label, label->text(), label->heightForWidth(room.width()), room.height());
            continue;
        }
        for (const QString& line : label->text().split('\n')) {
            note(*label, line, label->fontMetrics().horizontalAdvance(line), room.width());
        }
    }
    return cut;
}
