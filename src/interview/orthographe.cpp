/*
 * Runs the spell check off the interface thread and puts its entries in the answer box's context
 * menu. Orthographe owns a QThread and a Verificateur moved onto it. highlightBlock sends each new
 * word once through demande, and the answer comes back across threads to recoit. fautes_ is the
 * shared record: the underlining, faute and the menu all read it, and only the interface thread
 * writes it. AjouteMenuOrthographe uses it for the word under the pointer and builds the
 * suggestions and the dictionary entry. RelieMenuOrthographe connects that to the box's right
 * click.
 */
#include "interview/orthographe.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "coach/lexique.h"
#include "coach/motsaverifier.h"
#include "shell/qtext.h"
#include "shell/services.h"

namespace {

// Lives on the checking thread: one word at a time, the dictionary waited for there.
class Verificateur : public QObject {
    Q_OBJECT
public:
    // Holds the loader only; the loader is first called on the checking thread, at the first word
    // asked.
    explicit Verificateur(std::function<std::shared_ptr<Lexique>()> lexique) : lexique_(std::move(lexique)) {}

    void verifie(const QString& mot) {
        // Loads once. A null result stays null, and every later word is then answered as not
        // misspelt.
        if (!charge_) {
            lexiqueCharge_ = lexique_();
            charge_ = true;
        }
        emit resultat(mot, lexiqueCharge_ && !lexiqueCharge_->connu(fromQString(mot)));
    }

signals:
    void resultat(const QString& mot, bool faute);

private:
    std::function<std::shared_ptr<Lexique>()> lexique_;
    std::shared_ptr<Lexique> lexiqueCharge_;
    bool charge_ = false;
};

struct MotSous {
    QString mot;
    int debut = -1;  // in the block
};

// Finds the word whose span holds the cursor, ends included. A word starting at 3 with length 4
// matches positions 3 to 7. Otherwise it returns an empty word with debut -1.
MotSous motSous(const QTextCursor& curseur) {
    const QTextBlock bloc = curseur.block();
    const int position = curseur.positionInBlock();
    const QString texte = bloc.text();
    for (const MotAVerifier& m : MotsAVerifier(fromQString(texte))) {
        const int debut = static_cast<int>(m.debut), fin = debut + static_cast<int>(m.longueur);
        if (position >= debut && position <= fin) return {texte.mid(debut, fin - debut), debut};
    }
    return {};
}

}  // namespace

Orthographe::Orthographe(QTextDocument* document, SourceOrthographe source)
    : QSyntaxHighlighter(document), source_(std::move(source)) {
    // Made without a parent so that it can be moved to fil_. It is deleted through deleteLater
    // once the thread finishes.
    auto* verificateur = new Verificateur(source_.lexique);
    verificateur->moveToThread(&fil_);
    connect(&fil_, &QThread::finished, verificateur, &QObject::deleteLater);
    connect(this, &Orthographe::demande, verificateur, &Verificateur::verifie);
    connect(verificateur, &Verificateur::resultat, this, &Orthographe::recoit);
    fil_.start();
}

// The thread must stop before fil_ and the connected objects are destroyed, hence quit followed by
// a blocking wait.
Orthographe::~Orthographe() {
    fil_.quit();
    fil_.wait();
}

// A word not asked yet, or still awaiting its answer, counts as not misspelt.
bool Orthographe::faute(const QString& mot) const { return fautes_.value(mot, false); }

std::vector<QString> Orthographe::suggestions(const QString& mot) const {
    std::vector<QString> v;
    // Loaded by now: a word is found misspelt only once the dictionary answered.
    if (const auto lexique = source_.lexique())
        for (const std::string& s : lexique->suggestions(fromQString(mot)))
            if (v.size() < 5) v.push_back(toQString(s));
    return v;
}

// garde comes first, so if it throws, neither the dictionary nor fautes_ changes. rehighlight then
// clears the underline everywhere the word appears.
void Orthographe::ajoute(const QString& mot) {
    source_.garde(fromQString(mot));
    if (const auto lexique = source_.lexique()) lexique->ajoute(fromQString(mot));
    fautes_.insert(mot, false);
    rehighlight();
}

// Every word was stored as false when it was asked, so a correct answer changes nothing on screen
// and only a misspelling needs a rehighlight.
void Orthographe::recoit(const QString& mot, bool faute) {
    fautes_.insert(mot, faute);
    --attendus_;
    if (faute) rehighlight();
    emit verifie(mot);
}

void Orthographe::highlightBlock(const QString& texte) {
    QTextCharFormat souligne;
    souligne.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    souligne.setUnderlineColor(Qt::red);
    // Each word is asked once. Later blocks that hold it read the stored answer and underline it
    // only when it is true.
    for (const MotAVerifier& m : MotsAVerifier(fromQString(texte))) {
        const QString mot = texte.mid(static_cast<int>(m.debut), static_cast<int>(m.longueur));
        const auto trouve = fautes_.constFind(mot);
        if (trouve == fautes_.constEnd()) {
            fautes_.insert(mot, false);  // asked once; the answer replaces it
            ++attendus_;
            emit demande(mot);
        } else if (*trouve) {
            setFormat(static_cast<int>(m.debut), static_cast<int>(m.longueur), souligne);
        }
    }
}

void AjouteMenuOrthographe(QMenu& menu, QPlainTextEdit& boite, Orthographe& orthographe, QPoint position,
                           Messages& messages) {
    // The cursor is taken at the click, so the menu concerns the word under the pointer, not the
    // caret.
    const QTextCursor curseur = boite.cursorForPosition(position);
    const MotSous sous = motSous(curseur);
    // Adds nothing unless the word has been answered as misspelt.
    if (sous.mot.isEmpty() || !orthographe.faute(sous.mot)) return;
    // New entries go in front of the first existing one, keeping their own order. A null premiere,
    // for an empty menu, makes insertAction append them.
    QAction* premiere = menu.actions().value(0);
    // Turns the offset within the block into a position in the document, which the replacing
    // cursor needs.
    const int debut = curseur.block().position() + sous.debut;
    const auto suggestions = orthographe.suggestions(sous.mot);
    for (const QString& s : suggestions) {
        auto* action = new QAction(s, &menu);
        // Captures the position, the length and the suggestion by value, since sous and curseur
        // are gone by the time the entry is chosen.
        QObject::connect(action, &QAction::triggered, &boite, [&boite, debut, longueur = sous.mot.size(), s] {
            QTextCursor c(boite.document());
            c.setPosition(debut);
            c.setPosition(debut + static_cast<int>(longueur), QTextCursor::KeepAnchor);
            c.insertText(s);
        });
        menu.insertAction(premiere, action);
    }
    if (suggestions.empty()) {
        auto* aucune = new QAction(QStringLiteral("(aucune suggestion)"), &menu);
        aucune->setEnabled(false);
        menu.insertAction(premiere, aucune);
    }
    auto* ajouter = new QAction(QStringLiteral("Ajouter au dictionnaire"), &menu);
    ajouter->setObjectName("AjouterAuDictionnaire");
    // The word is copied into the lambda, and ajoute, which can throw, runs inside guarded with
    // messages.
    QObject::connect(ajouter, &QAction::triggered, &boite, [&orthographe, &boite, &messages, mot = sous.mot] {
        guarded(messages, &boite, [&] { orthographe.ajoute(mot); });
    });
    menu.insertAction(premiere, ajouter);
    menu.insertSeparator(premiere);
}

void RelieMenuOrthographe(QPlainTextEdit& boite, Orthographe& orthographe, Messages& messages) {
    boite.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&boite, &QWidget::customContextMenuRequested, &boite,
                     [&boite, &orthographe, &messages](QPoint position) {
                         // exec blocks until the menu closes, then unique_ptr deletes the menu and
                         // the actions it owns. position is in the viewport, hence
                         // viewport()->mapToGlobal.
                         std::unique_ptr<QMenu> menu(boite.createStandardContextMenu(position));
                         AjouteMenuOrthographe(*menu, boite, orthographe, position, messages);
                         menu->exec(boite.viewport()->mapToGlobal(position));
                     });
}

#include "orthographe.moc"
