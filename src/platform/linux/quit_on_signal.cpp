/*
 * Turns SIGTERM, SIGINT and SIGHUP into QCoreApplication::exit(0): a handler writes a byte to a
 * socket pair, and a notifier on the other end, in the event loop, drains it and ends the loop.
 */
#include "platform/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zi::platform {
namespace {

// A signal handler may do next to nothing: it writes a byte that the event loop then reads.
int pipeEnds[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

}  // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
  // On failure no handlers are installed, so these signals keep their default effect.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [] {
    char byte = 0;
    // Reads until empty, as several signals may queue bytes; the non-blocking end makes the last
    // read fail instead of waiting.
    while (::read(pipeEnds[0], &byte, 1) > 0) {
    }
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  // Defaults go back before the ends close, so no handler writes to a descriptor already closed or
  // reused.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  delete notifier_;
  notifier_ = nullptr;
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace zi::platform
