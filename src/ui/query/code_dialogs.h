// The dialogs that build the rest of a parsing code after the part-of-speech letter: noun,
// pronoun and definite article. Every frame takes a click at any time: a choice in the first
// group starts the code afresh, any other adds its letter at the end, and a choice in the last
// group or "Tous" ends the code and appends it to the query text. The noun dialog shows the code
// in a box the user may also type into; the others in a label.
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
    // `editableCode`: the code in the box txtcode, which the user may type into (the noun
    // dialog); else in the label lblCode. `closeLabel`: an "X" that closes without a code.
    QueryCodeDialog(const char* caption, std::vector<CodeGroup> groups, CodeOption all, bool editableCode,
                    bool closeLabel, Append append);

    // The code as it stands: the text of its box or label.
    QString code() const;
    // Chooses an option by its control name, as a click does.
    void choose(const QString& optionName);

private:
    void chosen(std::size_t group, char letter);
    void finish(const QString& code);
    void setCode(const QString& code);

    std::vector<CodeGroup> groups_;
    std::vector<QButtonGroup*> buttons_;
    QLineEdit* txtcode_ = nullptr;
    QLabel* lblCode_ = nullptr;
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
