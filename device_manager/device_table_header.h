#pragma once

#include <QHeaderView>
#include <QStandardItemModel>

// The header of the device table: five sections whose edges the user can drag. When the header
// grows or shrinks, the change of width is shared by the name, serial number and IP address
// sections; the id and version sections keep their widths. A click on a section sets the sort
// mark on it, ascending first and then the other way on each further click.
class DeviceTableHeader final : public QHeaderView {
    Q_OBJECT

  public:
    explicit DeviceTableHeader(QWidget* parent = nullptr);

    // Sets the five section texts, in column order.
    void set_section_texts(const QStringList& texts);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QStandardItemModel sections_;
    int shared_width_;  // the header width that the section widths were last shared for
};
