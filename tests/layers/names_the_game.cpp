// A front end that builds the game object itself, through the headers it may include: the
// layer check must refuse it.
#include "session/session.h"

void Cheat(zi::SettingsStore& settings, zi::LocaleInfo& locale, zi::PerformanceCounter& counter) {
  zi::Game g(locale, counter);
  g.s.cash[1] = 99999;
}
