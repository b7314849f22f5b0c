// adapter_lister: lists the network adapters with address and net mask.

#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "adapter_lister/main_form.h"
#include "platform/linux_network_adapters.h"

namespace {

// Shows an error escaping an event handler in a message box and keeps the program running.
class Application : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::critical(activeWindow(), applicationName(),
                                  QString::fromUtf8(error.what()));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    platform::LinuxNetworkAdapters adapters;
    TMainForm window(adapters);
    window.show();
    return application.exec();
}
