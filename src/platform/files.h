#pragma once
// What the game's files need of the system beyond Qt: the system's own words for a link that
// leads nowhere, writes that are on the disk, not only promised, before the game goes on, and
// what a lock file is and whether a live process holds it, found out without ever waiting.
// The portable build does what Qt alone can (see platform/portable/files.cpp).
#include <QString>
#include <string_view>

class QFileDevice;

namespace zi::platform {

// Why the link at `path` leads to no file ("No such file or directory", "Too many levels of
// symbolic links"), in the system's words; empty when it opens after all.
QString WhyLinkLeadsNowhere(const QString& path);

// Puts what `file`, open and flushed, holds on the disk; empty on success, else why not.
QString SyncToDisk(QFileDevice& file);

// Appends `text` to the existing file at `path` and puts it on the disk before answering, never
// waiting on a FIFO put in the file's place; empty on success, else why not.
QString AppendDurably(const QString& path, std::string_view text);

// What stands at `path` itself, a link not followed.
enum class FileKind { None, Regular, Folder, Fifo, Socket, Device, Link, Other };
FileKind KindOf(const QString& path);

// Whether a live process holds the lock on the lock file at `path`, as a running window does;
// a lock nobody holds (left by a killed window, empty, garbage, or naming a process that is not
// the game) is false. Answers at once, whatever stands there; true when it cannot tell.
bool LockHeld(const QString& path);

// Makes the folder at `path` and those above it; empty on success, else why not in the
// system's words.
QString MakeFolder(const QString& path);

}  // namespace zi::platform
