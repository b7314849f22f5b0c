/*
 * Keeps the widths and titles of the table's five columns in a header that has a small model of
 * its own. The constructor sets the designed widths, and each later resize spreads only the
 * difference from the last shared width.
 */
#include "device_manager/device_table_header.h"

#include <QResizeEvent>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 5> designed_widths{50, 102, 101, 50, 101};
constexpr std::array<int, 3> sharing_sections{1, 2, 4};

}  // namespace

DeviceTableHeader::DeviceTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent),
      sections_(0, static_cast<int>(designed_widths.size())),
      shared_width_(0) {
    setModel(&sections_);
    setStretchLastSection(false);
    setSectionsMovable(false);
    // A click sorts by the section; the sort mark shows by which and which way.
    setSectionsClickable(true);
    setSortIndicatorShown(true);
    // Section -1 is no section, so no sort mark shows until one is set.
    setSortIndicator(-1, Qt::AscendingOrder);
    setHighlightSections(false);
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSectionResizeMode(QHeaderView::Interactive);
    for (std::size_t section = 0; section < designed_widths.size(); ++section) {
        resizeSection(static_cast<int>(section), designed_widths[section]);
        // Ends at 404, the width that the first resize is measured against.
        shared_width_ += designed_widths[section];
    }
}

void DeviceTableHeader::set_section_texts(const QStringList& texts) {
    for (int section = 0; section < texts.size() && section < count(); ++section) {
        sections_.setHeaderData(section, Qt::Horizontal, texts[section]);
    }
}

void DeviceTableHeader::resizeEvent(QResizeEvent* event) {
    QHeaderView::resizeEvent(event);
    const int change = width() - shared_width_;
    shared_width_ = width();
    // A change of 8 gives a share of 2 and a rest of 2: sections 1 and 2 grow by 3, section 4 by
    // 2. For -8 they change by -3, -3 and -2.
    const int share = change / static_cast<int>(sharing_sections.size());
    int rest = change - share * static_cast<int>(sharing_sections.size());
    for (int section : sharing_sections) {
        const int extra = rest > 0 ? 1 : rest < 0 ? -1 : 0;
        rest -= extra;
        resizeSection(section, std::max(0, sectionSize(section) + share + extra));
    }
}
