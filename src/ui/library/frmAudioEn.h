// The online audio Bible player page, in a small window.
#pragma once

#include <QWidget>

namespace orvanel::ui {

class WebBrowser;

// The player page: the setting "audio_bible_site" then the fixed path and query; empty when the
// setting is empty.
QString audioPlayerAddress();

class frmAudioEn : public QWidget {
    Q_OBJECT
public:
    explicit frmAudioEn(QWidget* parent = nullptr);

    WebBrowser* const WebBrowser1;

    // Navigates to the player page ("Fonction non disponible." without a site).
    void Form_Load();
};

}  // namespace orvanel::ui
