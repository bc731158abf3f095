#pragma once
// A desktop session that ends sends its programs SIGTERM (and a terminal SIGINT or SIGHUP):
// the game then quits as its own Quit does, its journal closed and its lock given back, instead
// of dying where it stands. Only the Linux build listens: Qt has no portable means to.
#include <QObject>

class QSocketNotifier;

namespace zi::platform {

class QuitOnSignal : public QObject {
  Q_OBJECT

 public:
  // Once the QApplication exists; one at a time.
  explicit QuitOnSignal(QObject* parent = nullptr);
  ~QuitOnSignal() override;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zi::platform
