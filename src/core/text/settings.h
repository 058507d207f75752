// The program's settings: one file of the user layer, "\tools\orvanel.ini", lines
// "key=value", read once at start. Every key the program knows is in kSettings with its
// default; a key missing from the file takes its default.
//
// The file is UTF-8 (a file that is not valid UTF-8 is read as Windows-1252, as an older
// editor may have saved it); values are handed out as Windows-1252 core text. Keys (ASCII)
// match whatever their letter case; blanks around keys and values are dropped. Lines starting
// with "#" or ";", "[section]" lines, lines without "=" and keys the table does not know
// are kept as they stand and written back on save, so nothing a user wrote is lost; when
// a key appears twice, the last line counts.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

class DataFolder;

inline constexpr std::string_view kSettingsPath = "\\tools\\orvanel.ini";

struct SettingInfo {
    std::string_view key;
    std::string_view defaultValue;   // Windows-1252
    std::string_view description;    // one line, French, Windows-1252
};

// Every setting of the program, with its default. A new setting is one more row here (and
// one more line in the README's list).
extern const std::span<const SettingInfo> kSettings;

// The row of a key (letter case ignored); nullptr for a key the program does not know.
const SettingInfo* findSetting(std::string_view key);

// Whether the key names a program that the program starts ("patristics_program",
// "system_info_program"): such keys are taken from the user's own settings file only.
bool isProgramSetting(std::string_view key);

// Whether the text is a web address: "http://" or "https://" (any letter case) followed by a
// host. Blanks around it are ignored.
bool isWebAddress(std::string_view address);

// What an online work says when the site setting it is built on is empty or not a web
// address: "Fonction non disponible : aucune adresse web n'est indiquée pour cet ouvrage.
// Indiquez-la … à la ligne « key= ».", so that the user knows which line to fill in.
std::string noSiteMessage(std::string_view key);

class Settings {
public:
    // Reads "\tools\orvanel.ini" (user layer first, then the data folder). A missing or
    // unreadable file gives every default; nothing in it is ever fatal. A data folder's file
    // names no program to start: its program settings are dropped (and so never saved to the
    // user layer either).
    static Settings load(const DataFolder& data);
    // The same from the file's bytes.
    static Settings parse(std::string_view fileBytes);

    // The file's value for the key, else the table's default, else "" (Windows-1252).
    std::string value(std::string_view key) const;
    // Whether the file itself gives the key.
    bool isSet(std::string_view key) const;
    // The value of a setting that holds a web address (a site, a page), when it is one
    // (isWebAddress); else "", which the windows treat as a site not set.
    std::string webAddress(std::string_view key) const;

    // Sets a value (Windows-1252); a line break in it becomes a blank, so it stays one line.
    void set(std::string_view key, std::string_view value);

    // The file's bytes (UTF-8, "\r\n" line ends when the file read had them, else "\n").
    std::string toFileBytes() const;
    // Writes the file whole to the user layer (a user file: locked, synced, temporary file
    // then rename); false when it could not be written, the old file then left as it was.
    bool save(const DataFolder& data) const;

private:
    struct Line {
        std::string text;                // the line as read (Windows-1252), kept for the rest
        std::optional<std::string> key;  // set for a "key=value" line
        std::string value;
    };
    // The last line giving the key.
    std::optional<std::size_t> lineOf(std::string_view key) const;

    std::vector<Line> lines_;
    bool crlf_ = false;
};

}  // namespace orvanel
