// The dialogs that build the rest of a parsing code after the part-of-speech letter: noun,
// pronoun and definite article. One option per group, groups in the order of the frames; the
// last group or "Tous" ends the code and appends it to the query text.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvanel::ui {

struct CodeOption {
    const char* name;     // control name ("Option1")
    const char* caption;  // Windows-1252
    char letter;
};
struct CodeGroup {
    const char* caption;
    std::vector<CodeOption> options;
};

class QueryCodeDialog : public QWidget {
    Q_OBJECT
public:
    using Append = std::function<void(const QString& code)>;
    QueryCodeDialog(const char* caption, std::vector<CodeGroup> groups, CodeOption all, bool closeLabel, Append append);

    QString code() const;
    // Chooses an option by its control name, as a click does.
    void choose(const QString& optionName);

private:
    void chosen(std::size_t group, char letter);
    void finish(const QString& code);
    void refresh();

    std::vector<CodeGroup> groups_;
    std::vector<QGroupBox*> frames_;
    std::vector<QButtonGroup*> buttons_;
    std::string slots_;  // one letter per group chosen so far
    QLineEdit* txtcode_ = nullptr;
    Append append_;
};

class frmRequeteNom : public QueryCodeDialog {
    Q_OBJECT
public:
    explicit frmRequeteNom(Append append);
};
class frmRequetePronom : public QueryCodeDialog {
    Q_OBJECT
public:
    explicit frmRequetePronom(Append append);
};
class frmRequeteArticle : public QueryCodeDialog {
    Q_OBJECT
public:
    explicit frmRequeteArticle(Append append);
};

}  // namespace orvanel::ui
