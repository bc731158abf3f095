// Another client of the X server destroying the game's window: waits for a mapped top-level
// window of the class "zembaron", destroys it and leaves. Status 0 when it destroyed one.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

namespace {

// The request reads up to 256 four-byte units of the property. A failed request or a missing
// property gives false: an empty value never equals the wanted name.
bool HasClass(xcb_connection_t* c, xcb_window_t window, std::string_view wanted) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
  if (reply == nullptr) return false;
  const std::string_view value(static_cast<const char*>(xcb_get_property_value(reply)),
                               static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  // WM_CLASS holds the instance and the class, each ended by a zero byte.
  const bool found = value.substr(0, value.find('\0')) == wanted;
  std::free(reply);
  return found;
}

// A window that is gone gives a null reply and counts as not viewable. Freeing that null is
// harmless.
bool Viewable(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* reply =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
  const bool viewable = reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(reply);
  return viewable;
}

// Only the root's direct children are looked at, and the first match wins. Each child costs two
// round trips to the server.
xcb_window_t FindGameWindow(xcb_connection_t* c, xcb_window_t root) {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (tree == nullptr) return XCB_WINDOW_NONE;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  xcb_window_t found = XCB_WINDOW_NONE;
  for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i) {
    if (Viewable(c, children[i]) && HasClass(c, children[i], "zembaron")) found = children[i];
  }
  std::free(tree);
  return found;
}

}  // namespace

int main() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // Status 2 tells a missing display apart from status 1, which means no window was found or the
  // destroy failed.
  if (xcb_connection_has_error(c) != 0) {
    std::fprintf(stderr, "destroy_window: cannot connect to the display\n");
    return 2;
  }
  // Only the first screen's root is searched.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // 300 tries, 100 ms apart: about 30 s of waiting for the window to be mapped.
  for (int attempt = 0; attempt < 300; ++attempt) {
    if (const xcb_window_t window = FindGameWindow(c, root); window != XCB_WINDOW_NONE) {
      // The checked request waits for the server's answer, so an error is caught here before
      // success is reported.
      xcb_generic_error_t* error = xcb_request_check(c, xcb_destroy_window_checked(c, window));
      if (error != nullptr) {
        std::fprintf(stderr, "destroy_window: X error %d\n", error->error_code);
        return 1;
      }
      std::printf("destroyed 0x%x\n", window);
      xcb_disconnect(c);
      return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::fprintf(stderr, "destroy_window: no window of the game appeared\n");
  return 1;
}
