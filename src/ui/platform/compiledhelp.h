// Addresses of pages inside compiled-help files: "mk:@MSITStore:" + file + "::/" + page.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace orvanel::ui {

struct CompiledHelpAddress {
    QString file;  // the help file's path, as written in the address
    QString page;  // the page inside it, without the leading "/" (may be empty)
};

// True when the address begins with "mk:@MSITStore:" (any letter case).
bool isCompiledHelpAddress(const QString& address);

// The file and page of a compiled-help address; nullopt when it is not one.
std::optional<CompiledHelpAddress> parseCompiledHelpAddress(const QString& address);

// The reader of compiled-help files installs a resolver that turns such an address into an
// address the web view can load. Until one is installed, the web view shows a message.
using CompiledHelpResolver = std::function<std::optional<QUrl>(const CompiledHelpAddress&)>;
void setCompiledHelpResolver(CompiledHelpResolver resolver);
const CompiledHelpResolver& compiledHelpResolver();

}  // namespace orvanel::ui
