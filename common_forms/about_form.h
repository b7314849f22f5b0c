#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "platform/shell.h"

namespace Ui {
class TAboutForm;
}

// The about window: the calling window's title, revision, date, author and the maker's name,
// which opens the maker's web site. Created once at program start and shown modally.
class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutForm(platform::Shell& shell, QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Fills the window for the revision number (305 shows 3.05) and title, and shows it modally.
    void show_about(unsigned revision, const std::string& title);

    void about_company_label_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::unique_ptr<Ui::TAboutForm> ui_;
    platform::Shell& shell_;
};
