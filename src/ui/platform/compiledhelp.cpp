#include "ui/platform/compiledhelp.h"

namespace orvanel::ui {

namespace {

const QString kPrefix = QStringLiteral("mk:@MSITStore:");

CompiledHelpResolver& resolverSlot() {
    static CompiledHelpResolver resolver;
    return resolver;
}

}  // namespace

bool isCompiledHelpAddress(const QString& address) {
    return address.startsWith(kPrefix, Qt::CaseInsensitive);
}

std::optional<CompiledHelpAddress> parseCompiledHelpAddress(const QString& address) {
    if (!isCompiledHelpAddress(address)) return std::nullopt;
    const QString rest = address.mid(kPrefix.size());
    const qsizetype sep = rest.indexOf(QStringLiteral("::"));
    CompiledHelpAddress out;
    out.file = sep < 0 ? rest : rest.left(sep);
    if (sep >= 0) {
        out.page = rest.mid(sep + 2);
        while (out.page.startsWith('/') || out.page.startsWith('\\')) out.page.remove(0, 1);
    }
    return out;
}

void setCompiledHelpResolver(CompiledHelpResolver resolver) { resolverSlot() = std::move(resolver); }

const CompiledHelpResolver& compiledHelpResolver() { return resolverSlot(); }

}  // namespace orvanel::ui
