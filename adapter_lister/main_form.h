#pragma once

#include <QWidget>
#include <memory>

#include "platform/network_adapters.h"

namespace Ui {
class TMainForm;
}

// The adapter lister's window: the adapter list in an editable text box, rebuilt when the
// window is shown and on Refresh.
class TMainForm : public QWidget {
    Q_OBJECT

  public:
    explicit TMainForm(const platform::NetworkAdapters& adapters, QWidget* parent = nullptr);
    ~TMainForm() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void refresh_button_Click();
    void close_button_Click();

    std::unique_ptr<Ui::TMainForm> ui_;
    const platform::NetworkAdapters& adapters_;
    // Where the designed window placed the controls that move.
    QSize designed_size_;
    QRect memo_placed_;
    QPoint refresh_placed_;
};
