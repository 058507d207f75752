#include "ui/shell/shellsettings.h"

#include "core/shell/shell_settings.h"

namespace orvanel::ui {

namespace {
QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

ShellSettings& shellSettings() {
    static ShellSettings settings{fromView(kDefaultVersionPage), fromView(kDefaultProductPage),
                                  fromView(kDefaultMakerSite), fromView(kDefaultMakerMail),
                                  fromView(kDefaultSysInfoProgram)};
    return settings;
}

QUrl webAddress(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ? url : QUrl();
}

}  // namespace orvanel::ui
