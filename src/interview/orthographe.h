#pragma once

// The answer box's spelling: the misspelt words of its document underlined
// with a red wavy line, as every French text editor does, and, on a right
// click on one, up to five suggestions and « Ajouter au dictionnaire ». Each
// word is judged once by the French dictionary (Lexique::connu, which takes
// no fault in missing accents) on a thread of its own, since putting accents
// back can take a while: typing never waits, and a word is underlined when
// its answer comes. Until the dictionary is loaded, or without it, nothing is
// underlined.

#include <QHash>
#include <QSyntaxHighlighter>
#include <QThread>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Lexique;
class Messages;
class QMenu;
class QPlainTextEdit;

struct SourceOrthographe {
    // The dictionary, waited for on the checking thread; null when there is none.
    std::function<std::shared_ptr<Lexique>()> lexique;
    // Keeps a word the user adds (their own dictionary's file); throws VocarelError when it cannot.
    std::function<void(const std::string&)> garde;
};

class Orthographe : public QSyntaxHighlighter {
    Q_OBJECT
public:
    Orthographe(QTextDocument* document, SourceOrthographe source);
    ~Orthographe() override;

    // Whether the word was found misspelt (false while its answer is awaited).
    bool faute(const QString& mot) const;
    bool enAttente() const { return attendus_ > 0; }             // words asked, not answered yet
    std::vector<QString> suggestions(const QString& mot) const;  // at most five
    // The word known from now on, for this user; throws VocarelError when it cannot be kept.
    void ajoute(const QString& mot);

signals:
    void demande(const QString& mot);  // to the checking thread
    void verifie(const QString& mot);  // a word's answer arrived (tests wait on it)

protected:
    void highlightBlock(const QString& texte) override;

private:
    void recoit(const QString& mot, bool faute);

    SourceOrthographe source_;
    QThread fil_;
    QHash<QString, bool> fautes_;  // by word: misspelt; absent while not asked
    int attendus_ = 0;
};

// Puts the spelling entries at the top of the box's context menu when the
// pointer (`position`, in the viewport) is on a misspelt word: its
// suggestions, each replacing the word, then « Ajouter au dictionnaire ».
void AjouteMenuOrthographe(QMenu& menu, QPlainTextEdit& boite, Orthographe& orthographe, QPoint position,
                           Messages& messages);

// The box's context menu with the spelling entries.
void RelieMenuOrthographe(QPlainTextEdit& boite, Orthographe& orthographe, Messages& messages);
