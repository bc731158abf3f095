/*
 * Watches a launched program's start-up from the X server's side, over a connection of its own.
 * The constructor connects, queries the Damage extension, finds the screen's root, interns
 * _NET_WM_PID and selects the root's substructure notifications; any failure lands in error_, and
 * Launch then refuses. Launch drains old events and spawns the program with its stdout sent to a
 * file. It gives every new top-level window a Damage object at once, takes the first mapped one
 * that is the program's or has no pid as the target, and times that window's damage until stillMs
 * pass with none or capMs run out.
 */
#include "screen_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

extern char** environ;

namespace zi::bench {

// E.g. 2 s and 500,000,000 ns give 2,500 ms.
double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct ScreenWatch::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  uint8_t damageEvent = 0;
  xcb_atom_t wmPid = XCB_NONE;
};

ScreenWatch::ScreenWatch() {
  int screenNumber = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns a connection object even when it fails, so it is still disconnected.
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    error_ = "cannot connect to the X server (is DISPLAY set?)";
    return;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (damage == nullptr || !damage->present) {
    xcb_disconnect(c);
    error_ = "the X server has no Damage extension";
    return;
  }
  // The extension answers only once its version has been asked.
  free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
                                      nullptr));
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  x_ = new Connection;
  x_->c = c;
  x_->root = screens.data->root;
  // The extension's event codes start at first_event, so notify events arrive under this code.
  x_->damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
  static constexpr char kPid[] = "_NET_WM_PID";
  if (auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kPid - 1, kPid), nullptr)) {
    x_->wmPid = atom->atom;
    free(atom);
  }
  // Every window made, mapped or gone directly under the root, the top-level windows.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t selected = xcb_change_window_attributes_checked(c, x_->root, XCB_CW_EVENT_MASK, &mask);
  // A checked request, so that a refused selection is known here and not as a stray error later.
  if (xcb_generic_error_t* failed = xcb_request_check(c, selected)) {
    free(failed);
    error_ = "cannot watch the root window";
  }
}

ScreenWatch::~ScreenWatch() {
  if (x_ != nullptr) xcb_disconnect(x_->c);
  delete x_;
}

namespace {

// The pid a window's owner wrote on it, or 0.
pid_t WindowPid(xcb_connection_t* c, xcb_atom_t wmPid, xcb_window_t window) {
  if (wmPid == XCB_NONE) return 0;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  pid_t pid = 0;
  // One 32-bit CARDINAL is 4 bytes; a missing property or any other shape leaves the pid at 0.
  if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply), 4);
    pid = static_cast<pid_t>(value);
  }
  free(reply);
  return pid;
}

}  // namespace

ScreenSample ScreenWatch::Launch(char* const argv[], const char* out, double stillMs, double capMs) {
  ScreenSample sample;
  if (x_ == nullptr || !error_.empty()) {
    sample.error = error_.empty() ? "no X connection" : error_;
    return sample;
  }
  xcb_connection_t* c = x_->c;
  // Whatever is left of an earlier launch.
  xcb_flush(c);
  while (xcb_generic_event_t* old = xcb_poll_for_event(c)) free(old);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The clock starts before the spawn, so that the spawn's own cost is in every figure.
  const double start = NowMs();
  sample.launchedAt = start;
  const int spawned = posix_spawn(&sample.pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    sample.pid = 0;
    // posix_spawn returns its error number and does not set errno.
    sample.error = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawned);
    return sample;
  }

  // A Damage object for every top-level window made after the launch, made at once, so that no
  // pixel drawn after the window is mapped goes unseen however soon it comes.
  std::map<xcb_window_t, xcb_damage_damage_t> damages;
  auto watch = [&](xcb_window_t window) {
    // One Damage object per window, even when its create and its map both come through here.
    if (damages.count(window) != 0) return;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    damages[window] = damage;
    xcb_flush(c);
  };
  xcb_window_t target = XCB_NONE;
  double lastDamage = -1;
  const int fd = xcb_get_file_descriptor(c);
  for (;;) {
    const double now = NowMs();
    // E.g. stillMs 400 and the last damage at 1,200 ms: the loop ends at the first check from
    // 1,600 ms on.
    if (lastDamage >= 0 && now - lastDamage >= stillMs) break;
    if (now - start >= capMs) {
      sample.error = target == XCB_NONE ? "no window mapped within the cap"
                     : lastDamage < 0   ? "the window drew nothing within the cap"
                                        : "the window did not stand still within the cap";
      break;
    }
    // E.g. start 0, capMs 5,000, last damage 1,200 and stillMs 400: poll waits until min(1,600,
    // 5,000) = 1,600.
    const double until = lastDamage >= 0 ? std::min(lastDamage + stillMs, start + capMs) : start + capMs;
    pollfd p{fd, POLLIN, 0};
    // The added 1 ms keeps a wait under 1 ms from truncating to 0 and spinning.
    const int waitMs = static_cast<int>(until - now) + 1;
    if (poll(&p, 1, waitMs) < 0) continue;
    // One timestamp for every event read after this wake.
    const double at = NowMs();
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      // The top bit only marks events sent by another client.
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent == x_->root && !created->override_redirect) watch(created->window);
      } else if (type == XCB_MAP_NOTIFY && target == XCB_NONE) {
        auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (mapped->event == x_->root && !mapped->override_redirect) {
          // Another client's window on a shared display is not ours; a window without a pid is
          // taken, as the only one made since the launch.
          const pid_t owner = WindowPid(c, x_->wmPid, mapped->window);
          if (owner == 0 || owner == sample.pid) {
            target = mapped->window;
            sample.mapMs = at - start;
            watch(target);
          }
        }
      } else if (type == x_->damageEvent) {
        auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        // Damage on other watched windows counts for nothing.
        if (target != XCB_NONE && damaged->drawable == target) {
          if (lastDamage < 0) sample.firstDamageMs = at - start;
          lastDamage = at;
          ++sample.damages;
        }
      }
      free(event);
    }
    if (xcb_connection_has_error(c)) {
      sample.error = "the X connection broke";
      break;
    }
  }
  // With no damage, frameMs stays 0; the program is left running for the caller.
  if (lastDamage >= 0) sample.frameMs = lastDamage - start;
  for (const auto& [window, damage] : damages) xcb_damage_destroy(c, damage);
  xcb_flush(c);
  return sample;
}

}  // namespace zi::bench
