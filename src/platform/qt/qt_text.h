#pragma once
// The edge between the program's Windows-1250 texts and Qt's Unicode strings.
#include <QString>
#include <string>
#include <string_view>

namespace vorda {

QString ToQString(std::string_view win1250);
std::string FromQString(const QString& text);

// A file name's bytes as the file system spells them: UTF-8 when they are
// valid UTF-8 (what the desktop writes), Windows-1250 otherwise (the names the
// program itself made, and those of old disks).
QString FileNameToQString(std::string_view bytes);

}  // namespace vorda
