/*
 * Runs the interview window: stacked pages for the recruiter's phrase with the answer and its
 * echo, the transcript, the script, the analyses and the summary. The engine in entretien_ is
 * built with this window. Answers enter through soumetReponse, then MetRetour refreshes the
 * feedback line, the timer and the analysis page. Script and transcript each carry a file name and
 * a modified flag, shared by the save, save-as and confirm methods. An interview goes to the
 * history once, when it ends or is left.
 */
#include "interview/dial.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "coach/coach.h"
#include "interview/analysewindow.h"
#include "interview/bilan.h"
#include "interview/bilanwindow.h"
#include "interview/coachhtml.h"
#include "interview/complet.h"
#include "interview/conseils.h"
#include "interview/dateheureqt.h"
#include "interview/dossierscripts.h"
#include "interview/extension.h"
#include "interview/minuteur.h"
#include "interview/nomfichier.h"
#include "interview/nouveau.h"
#include "interview/orthographe.h"
#include "interview/rapport.h"
#include "interview/script.h"
#include "shell/cp1252edit.h"
#include "shell/guard.h"
#include "shell/parole.h"
#include "shell/qtext.h"
#include "shell/services.h"
#include "text/cp1252.h"
#include "text/error.h"
#include "text/filetype.h"
#include "text/private.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

std::string nomFichier(const QString& name) { return QFile::encodeName(name).toStdString(); }

QPlainTextEdit* memo(QPlainTextEdit* box, const char* name, QWidget* parent) {
    box->setParent(parent);
    box->setObjectName(name);
    return box;
}

QGroupBox* groupe(const char* name, const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

QString texteDe(const LineList& lines) {
    std::string out;
    for (const auto& line : lines) out.append(line).push_back('\n');
    if (!out.empty()) out.pop_back();
    return toQString(out);
}

}  // namespace

// The analysis page is built lazily, by creePageAnalyse on first use; the other pages are made
// here.
TDial::TDial(Messages& messages, FileDialogs& files, ModalRunner& modals, Hasard& hasard, OffreScore& offre,
             LazyWindow<TNouveau>& nouveau, Parole& parole, Maintenant maintenant, Editeur editeur,
             HistoriqueEntretiens& historique, SortieBilan& bilan, LeCoach coach, QWidget* parent)
    : QWidget(parent),
      messages_(messages),
      files_(files),
      modals_(modals),
      nouveau_(nouveau),
      parole_(parole),
      entretien_(hasard, *this, offre),
      maintenant_(std::move(maintenant)),
      editeur_(std::move(editeur)),
      historique_(historique),
      bilan_(bilan),
      coach_(std::move(coach)),
      PageAnalyse([this] { return creePageAnalyse(); }) {
    setObjectName("Dial");
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Notebook1);

    auto* page0 = new QWidget;
    Memo1 = memo(new QPlainTextEdit, "Memo1", page0);
    // Memo2 and Memo4 report refused characters through refusedCharacter, connected below.
    Memo2 = static_cast<Cp1252PlainTextEdit*>(memo(new Cp1252PlainTextEdit, "Memo2", page0));
    Memo3 = memo(new QPlainTextEdit, "Memo3", page0);
    Memo1->setReadOnly(true);
    Memo3->setReadOnly(true);
    // Click focus only; eventFilter also hands such clicks back to the answer box.
    Memo1->setFocusPolicy(Qt::ClickFocus);
    Memo3->setFocusPolicy(Qt::ClickFocus);
    Memo2->setProperty("helpContext", 2);
    // A tab has no use in an answer: Tab moves on, as in every other box.
    Memo2->setTabChangesFocus(true);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    for (auto* box : {Memo1, static_cast<QPlainTextEdit*>(Memo2), Memo3}) box->setFont(large);
    GroupBox1 = groupe("GroupBox1", QStringLiteral("Le recruteur"), Memo1, page0);
    GroupBox2 = groupe("GroupBox2", QStringLiteral("Votre réponse"), Memo2, page0);
    GroupBox3 = groupe("GroupBox3", QStringLiteral("Vous avez dit"), Memo3, page0);

    auto* page1 = new QWidget;
    Memo4 = new Cp1252PlainTextEdit(page1);
    Memo4->setObjectName("Memo4");
    (new QVBoxLayout(page1))->addWidget(Memo4);

    auto* page2 = new QWidget;
    Memo5 = memo(new QPlainTextEdit, "Memo5", page2);
    Memo5->setReadOnly(true);
    Memo5->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(page2))->addWidget(Memo5);

    Retour = new QLabel(page0);
    Retour->setObjectName("Retour");
    Retour->setWordWrap(true);
    Retour->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont moyen = font();
    moyen.setPointSizeF(moyen.pointSizeF() * 1.2);
    Retour->setFont(moyen);
    Compteur = new QLabel(page0);
    Compteur->setObjectName("Compteur");
    Chrono = new QLabel(page0);
    Chrono->setObjectName("Chrono");
    Chrono->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The counter and the timer start hidden; MetMinuteur shows them during an answer.
    for (QLabel* l : {Compteur, Chrono}) {
        l->setFont(moyen);
        l->hide();
    }
    tic_ = new QTimer(this);
    tic_->setInterval(1000);
    connect(tic_, &QTimer::timeout, this, &TDial::MetMinuteur);
    // Typing refreshes the timer at once, since MinuteurReponse is given the answer's text.
    connect(Memo2, &QPlainTextEdit::textChanged, this, &TDial::MetMinuteur);
    PageBilan = new TBilan;
    PageBilan->setObjectName("PageBilan");

    // The order fixes the page indexes used elsewhere: 0 dialogue, 1 transcript, 2 script, 3
    // summary. The analysis page comes after them once built.
    Notebook1->addWidget(page0);
    Notebook1->addWidget(page1);
    Notebook1->addWidget(page2);
    Notebook1->addWidget(PageBilan);

    Memo2->installEventFilter(this);
    Memo1->installEventFilter(this);
    Memo3->installEventFilter(this);
    connect(Notebook1, &QStackedWidget::currentChanged, this, &TDial::Notebook1PageChanged);
    connect(Memo4, &QPlainTextEdit::textChanged, this, [this] {
        // Edits made by the code itself are skipped while ecritTranscript_ is set. A user edit
        // marks the transcript modified and records whether the box is now empty.
        if (ecritTranscript_) return;
        marqueModifie(Texte::Transcript);
        transcriptSansLigne_ = Memo4->document()->isEmpty();
    });
    connect(Memo2, &Cp1252PlainTextEdit::refused, this, &TDial::refusedCharacter);
    connect(Memo4, &Cp1252PlainTextEdit::refused, this, &TDial::refusedCharacter);
    connectGuarded(messages_, PageBilan, &TBilan::inscrire, this, &TDial::Terminer);
    connectGuarded(messages_, PageBilan, &TBilan::exporter, this, &TDial::ExporterBilan);
    connectGuarded(messages_, PageBilan, &TBilan::imprimer, this, &TDial::ImprimerBilan);
    connect(PageBilan, &TBilan::fermer, this, &TDial::Dialogue);
    // The answer box stays read-only until an interview starts.
    Memo2->setReadOnly(true);
    setFocusProxy(Memo2);
    MetRetour();
}

TDial::~TDial() = default;

void TDial::setScriptText(const LineList& script) {
    script_ = script;
    // Memo5 is refilled only when its page is in front; an analysis page that is already built
    // gets the new script's guidance.
    memo5AJour_ = false;
    MetMemo5();
    if (PageAnalyse.isBuilt()) PageAnalyse->MetConseils(ConseilsParQuestion(script_));
}

TAnalyse* TDial::creePageAnalyse() {
    auto* page = new TAnalyse;
    page->setObjectName("PageAnalyse");
    // Added after the four fixed pages and filled at once, so it shows the same as if it had been
    // built earlier.
    Notebook1->addWidget(page);
    connect(page, &TAnalyse::bilanDemande, this, &TDial::MontreBilan);
    page->MetConseils(ConseilsParQuestion(script_));
    page->Met(entretien_.analyses(), evaluations());
    return page;
}

LineList TDial::transcript() const {
    LineList lines;
    // An empty box would split into one empty line; the flag tells that apart from a transcript of
    // one blank line.
    if (transcriptSansLigne_) return lines;
    for (const QString& line : plainText(*Memo4).split(QLatin1Char('\n'))) lines.push_back(fromQString(line));
    return lines;
}

void TDial::FormShow() {
    Notebook1->setCurrentIndex(0);
    candidat_.clear();
    // A Recrut.scp in the working directory becomes the script; guarded shows any read error and
    // the show goes on.
    if (QFile::exists(QStringLiteral("Recrut.scp")))
        guarded(messages_, this, [this] { setScriptText(TextFile::readLines("Recrut.scp")); });
    Memo2->setReadOnly(true);
    Memo2->setFocus();
    // No transcript file is named, and the script counts as unmodified even when Recrut.scp was
    // absent.
    FichierDialogue.clear();
    FichierScript = QStringLiteral("Recrut.scp");
    scriptModifie_ = false;
    metCaptionRecruteur();
}

void TDial::metCaptionRecruteur() {
    if (!script_.empty()) GroupBox1->setTitle(toQString(script_[0]));
    MetTitre();
}

// The candidate, when there is one, and the script in use: the frame shows it.
void TDial::MetTitre() {
    QStringList parties;
    if (!candidat_.isEmpty()) parties << candidat_;
    if (!script_.empty() && !script_[0].empty()) {
        QString recruteur = QStringLiteral("recruteur : %1").arg(toQString(script_[0]));
        if (!FichierScript.isEmpty())
            recruteur += QStringLiteral(" (%1)").arg(QFileInfo(FichierScript).fileName());
        parties << recruteur;
    }
    setWindowTitle(parties.join(QStringLiteral(" – ")));
}

void TDial::Nouveaudial() {
    // Checked before anything is drawn or asked: such a script starts an interview that never ends.
    if (const std::string manques = ManquesEntretien(script_); !manques.empty()) {
        messages_.information(this, toQString(manques));
        return;
    }
    // Prepare forgets the running interview: one left with an answer is kept first.
    const std::optional<EntretienTermine> laisse = aLaisser();
    if (!entretien_.Prepare(script_)) {
        // When no script can be prepared, the user may open one, and the start is tried again with
        // it.
        if (OffreScript()) Nouveaudial();
        return;
    }
    if (laisse) garde(*laisse);
    // The old transcript may be saved here; cancelling stops the start after Prepare.
    if (!Confirme(Texte::Transcript)) return;
    std::string nom, prenom = entretien_.Prenom, titre = entretien_.Titre;
    nouveau_->MetRecruteurs(ScriptsMetiers(DossierScriptsMetiers()),
                            {script_.empty() ? QString() : toQString(script_[0]), FichierScript});
    // The identity dialog runs modally; Result fills the names, starting from the engine's current
    // first name and title.
    modals_.run(*nouveau_);
    nouveau_->Result(nom, prenom, titre);
    entretien_.Nom = nom;
    entretien_.Prenom = prenom;
    entretien_.Titre = titre;
    MetRetour();  // Prepare forgot the analyses, even for a start cancelled here
    // An empty name, or a chosen recruiter that cannot run an interview, stops here, with the
    // names already stored in the engine.
    if (nom.empty() || !PrendRecruteur(nouveau_->Recruteur())) return;
    commence_ = true;
    choix_ = nouveau_->Choix();
    // The coach's guide is made the first time guidance is chosen, and kept for later interviews.
    if (choix_.guide && !guide_) guide_.emplace(coach_());
    entretien_.Guidage(choix_.guide ? &*guide_ : nullptr);
    // Script and start time are captured now, so the summary and the history describe this
    // interview even if the script changes during it.
    scriptEntretien_ = ScriptDe(script_, FichierScript.toStdString());
    debut_ = VersDateHeure(maintenant_());
    candidat_ = toQString(Text::trim(prenom + " " + nom));
    MetTitre();
    emit compteRendu(QString());  // what was last saved is no longer what the window holds
    Notebook1->setCurrentIndex(0);
    Memo2->setReadOnly(false);
    Memo2->setFocus();
    aGarder_ = true;
    // A new transcript: no earlier file is named, and Enregistrer asks for one.
    FichierDialogue.clear();
    entretien_.Commence(nom, prenom, titre, script_);
    Memo2->setFocus();
    marqueModifie(Texte::Transcript);
    MetRetour();
}

// The recruiter chosen in the identity dialog, opened when it is not the one
// in use; false, after its message, when it cannot run an interview.
bool TDial::PrendRecruteur(const QString& fichier) {
    // An empty choice, or the script already in use, needs nothing more.
    if (fichier.isEmpty() || MemeFichier(fichier, FichierScript)) return true;
    if (!ConfirmeOuverture(fichier)) return false;
    Ouvrir(fichier);
    // Comparing FichierScript afterwards tells whether the chosen file became the script.
    if (!MemeFichier(fichier, FichierScript)) return false;
    if (const std::string manques = ManquesEntretien(script_); !manques.empty()) {
        messages_.information(this, toQString(manques));
        return false;
    }
    // Prepare runs again because Nouveaudial's call used the previous script.
    return entretien_.Prepare(script_);
}

bool TDial::OffreScript() {
    if (!messages_.offer(this, toQString(Cp1252::fromUtf8("Aucun script n'est chargé")),
                         QStringLiteral("Ouvrir un script...")))
        return false;
    const auto fichier =
        files_.openFileIn(this, QStringLiteral("Fichiers script (*.scp)"), DossierScriptsMetiers());
    if (!fichier || !ConfirmeOuverture(*fichier)) return false;
    // True only when the file opened without error and became the script.
    return guarded(messages_, this, [&] { Ouvrir(*fichier); }) && FichierScript == *fichier;
}

void TDial::Terminer() {
    entretien_.Terminer();
    // Also reached from the summary page's button; the history gets the interview only if it was
    // not kept already.
    if (aGarder_) garde(entretienTermine());
    Memo2->setReadOnly(!entretien_.reponseOuverte());
    MetRetour();
    if (commence_) MontreBilan();
}

void TDial::Quitte() {
    if (const auto laisse = aLaisser()) garde(*laisse);
}

void TDial::Dialogue() { Notebook1->setCurrentIndex(0); }
void TDial::Recap() { Notebook1->setCurrentIndex(1); }
void TDial::Analyse() { Notebook1->setCurrentWidget(&*PageAnalyse); }

void TDial::MontreBilan() {
    // The score is offered only for an interview that reached its close and whose engine reports
    // the offer due.
    PageBilan->Met(entretienTermine(), entretien_.etat() == Entretien::Etat::Clos && entretien_.offreDue());
    Notebook1->setCurrentWidget(PageBilan);
    PageBilan->setFocus();
}

EntretienTermine TDial::entretienTermine(bool interrompu) const {
    // evaluations() brings the assessments up to date before the interview is packed.
    return Termine(entretien_, scriptEntretien_, debut_, transcript(), evaluations(), interrompu);
}

void TDial::ExporterBilan() {
    if (!commence_) {
        messages_.information(this, QStringLiteral("Aucun entretien à exporter : commencez-en un (F2)."));
        return;
    }
    if (const auto fichier = bilan_.exporte(files_, this, entretienTermine()))
        emit compteRendu(QStringLiteral("Bilan exporté dans %1").arg(QFileInfo(*fichier).absoluteFilePath()));
}

void TDial::ImprimerBilan() {
    if (!commence_) {
        messages_.information(this, QStringLiteral("Aucun entretien à imprimer : commencez-en un (F2)."));
        return;
    }
    bilan_.imprime(modals_, this, entretienTermine());
}

void TDial::MetRetour() {
    const auto& analyses = entretien_.analyses();
    // evaluations() holds one entry per analysis, so back() exists whenever analyses is non-empty.
    const auto& evaluations = this->evaluations();
    QString texte;
    if (!analyses.empty())
        texte = QString::fromUtf8(MorceauxHtml(LigneRetour(analyses.back())) + "<br>" +
                                  LigneCoachHtml(evaluations.back()));
    else if (entretien_.reponseOuverte())
        texte = QStringLiteral("Tapez votre réponse, puis Entrée : le détail de son score s'affichera ici.");
    else
        texte = QStringLiteral("Pour commencer un entretien, appuyez sur F2 (Dialogue, Commencer dialogue).");
    const bool fini = entretien_.etat() == Entretien::Etat::Clos && commence_;
    if (fini)
        texte += QStringLiteral(
                     "<br>Entretien terminé : score final %1. Entrée pour voir le bilan, F2 "
                     "pour commencer un autre entretien.")
                     .arg(entretien_.Score);
    // A document of its own only for the line that has markup: a plain label is
    // laid out at a fraction of the cost, which the start-up pays once.
    Retour->setTextFormat(analyses.empty() && !fini ? Qt::PlainText : Qt::RichText);
    Retour->setText(texte);
    Memo2->setPlaceholderText(fini ? QStringLiteral("L'entretien est terminé.") : QString());
    if (PageAnalyse.isBuilt()) PageAnalyse->Met(analyses, evaluations);
    MetMinuteur();
}

void TDial::MetMinuteur() {
    const bool enCours = commence_ && entretien_.reponseOuverte();
    const bool compte = enCours && entretien_.guide();
    const bool chrono = enCours && choix_.chronometre();
    Compteur->setText(toQString(CompteQuestions(entretien_)));
    Compteur->setVisible(compte);
    Chrono->setVisible(chrono);
    // The layout is redone only when the strip under the boxes appears or goes.
    if (bandeau_ != (compte || chrono)) {
        bandeau_ = compte || chrono;
        FormResize();
    }
    // With no timer shown, the tick stops, so nothing refreshes outside an answer.
    if (!chrono) {
        tic_->stop();
        return;
    }
    // Milliseconds since the recruiter's last phrase, clamped at 0 and truncated to seconds:
    // 12,500 ms gives 12.
    const auto ecoulees = static_cast<int>(std::max<qint64>(0, chronometre_() - debutReponse_) / 1000);
    const Minuteur m = MinuteurReponse(entretien_, ecoulees, fromQString(plainText(*Memo2)), choix_.limite);
    Chrono->setText(toQString(m.texte()));
    // Past the limit the count says so, and nothing else happens.
    Chrono->setStyleSheet(m.depasse() ? QStringLiteral("color: #d35400; font-weight: bold;") : QString());
    Chrono->setProperty("depasse", m.depasse());
    // The tick starts on the first refresh that shows the timer, then calls this method every
    // second.
    if (!tic_->isActive()) tic_->start();
}

const std::vector<Evaluation>& TDial::evaluations() const {
    const auto& analyses = entretien_.analyses();
    // A new interview starts the list again; the answers of this one are assessed once.
    size_t garde = 0;
    // Assessments are kept for the longest prefix whose question and answer still match. Example:
    // three were assessed and the first two of five analyses match, so garde is 2 and indexes 2 to
    // 4 are assessed again.
    while (garde < evaluees_.size() && garde < analyses.size() &&
           evaluees_[garde] == std::pair(analyses[garde].question, analyses[garde].reponse))
        ++garde;
    evaluees_.resize(garde);
    evaluations_.resize(garde);
    // The script's guidance is read only when some answer needs assessing.
    const ConseilsQuestions conseils =
        garde < analyses.size() ? ConseilsParQuestion(script_) : ConseilsQuestions();
    for (size_t i = garde; i < analyses.size(); ++i) {
        evaluees_.emplace_back(analyses[i].question, analyses[i].reponse);
        // The coach also gets what the recruiter looks for in that question, empty when the script
        // gives none.
        evaluations_.push_back(coach_().evalue(analyses[i].question, analyses[i].reponse,
                                               Cherche(conseils, analyses[i].question)));
    }
    return evaluations_;
}

void TDial::Notebook1PageChanged(int page) {
    if (page == 0) Memo2->setFocus();
    // A page change may bring the script page into view, and MetMemo5 fills it then.
    MetMemo5();
}

void TDial::MetMemo5() {
    // The script text is loaded only while its page is in front, and once per change of script.
    if (memo5AJour_ || Notebook1->currentWidget() != Memo5->parentWidget()) return;
    Memo5->setPlainText(texteDe(script_));
    memo5AJour_ = true;
}

void TDial::Ouvrir(const QString& fichier) {
    const std::string extension = ExtensionFichier(fromQString(fichier));
    if (extension == ".DIA") {
        const LineList lines = TextFile::readLines(nomFichier(fichier));
        // The flag keeps the textChanged handler from marking the loaded transcript as modified.
        ecritTranscript_ = true;
        Memo4->setPlainText(texteDe(lines));
        ecritTranscript_ = false;
        transcriptSansLigne_ = lines.empty();
        // The transcript's first line becomes the candidate shown in the title.
        if (!lines.empty()) candidat_ = toQString(lines[0]);
        transcriptModifie_ = false;
        FichierDialogue = fichier;
    } else if (extension == ".SCP") {
        setScriptText(TextFile::readLines(nomFichier(fichier)));
        scriptModifie_ = false;
        FichierScript = fichier;
        // The last phrase was the previous recruiter's; the next interview is this one's.
        if (!entretien_.reponseOuverte()) {
            Memo1->clear();
            Memo3->clear();
        }
    } else {
        messages_.information(this,
                              QStringLiteral("Vocarel n'ouvre que les transcriptions d'entretien (.dia) "
                                             "et les scripts du recruteur (.scp) : %1 n'est ni l'un ni "
                                             "l'autre.")
                                  .arg(fichier));
    }
    // Caption and title are refreshed for every extension, even an unknown one.
    metCaptionRecruteur();
}

void TDial::marqueModifie(Texte texte) {
    (texte == Texte::Script ? scriptModifie_ : transcriptModifie_) = true;
    // dernierModifie_ picks which text Sauver and EnregistreSous handle first when the script page
    // is not in front.
    dernierModifie_ = texte;
}

TDial::Texte TDial::enFace() const {
    return Notebook1->currentWidget() == Memo5->parentWidget() ? Texte::Script : dernierModifie_;
}

bool TDial::SaveAs(std::optional<Texte> attendu) {
    // The box offers the type of the text it saves, and that type alone: it
    // says which text is saved.
    const QString filtre = !attendu                    ? QString::fromLatin1(kFiltreFichiers)
                           : *attendu == Texte::Script ? QStringLiteral("Fichiers script (*.scp)")
                                                       : QStringLiteral("Fichiers dialogue (*.dia)");
    QString type;
    const auto choisi = files_.saveFileOfType(this, filtre, &type, NomPropose(attendu));
    if (!choisi) return false;
    // The box opens on its first file type.
    if (type.isEmpty()) type = filtre.section(QStringLiteral(";;"), 0, 0);
    const QString nom = QFile::decodeName(QByteArray::fromStdString(FileType::completeName(
        QFile::encodeName(*choisi).toStdString(), QFile::encodeName(type).toStdString())));
    const std::string extension = ExtensionFichier(fromQString(nom));
    const std::optional<Texte> texte = extension == ".DIA"   ? std::optional(Texte::Transcript)
                                       : extension == ".SCP" ? std::optional(Texte::Script)
                                                             : std::nullopt;
    if (!texte) {
        messages_.information(this,
                              QStringLiteral("Vocarel n'enregistre que les transcriptions d'entretien (.dia) "
                                             "et les scripts du recruteur (.scp) : %1 n'est ni l'un ni "
                                             "l'autre. Rien n'a été enregistré.")
                                  .arg(nom));
        return false;
    }
    if (attendu && texte != attendu) {
        messages_.information(this,
                              *attendu == Texte::Transcript
                                  ? QStringLiteral("Le récapitulatif s'enregistre dans un fichier .dia : "
                                                   "%1 n'en est pas un. Rien n'a été enregistré.")
                                        .arg(nom)
                                  : QStringLiteral("Le script s'enregistre dans un fichier .scp : %1 "
                                                   "n'en est pas un. Rien n'a été enregistré.")
                                        .arg(nom));
        return false;
    }
    (*texte == Texte::Transcript ? FichierDialogue : FichierScript) = nom;
    // The chosen name became the text's file just above; a refused choice returned earlier and
    // left the old name.
    return true;
}

// The name the file already has, else for a transcript the candidate's and the date.
QString TDial::NomPropose(std::optional<Texte> attendu) const {
    if (attendu == Texte::Script) return QFileInfo(FichierScript).fileName();
    if (!FichierDialogue.isEmpty()) return QFileInfo(FichierDialogue).fileName();
    if (!commence_) return {};
    // With no file yet, the proposal is built from the candidate's names and the start time.
    return toQString(NomFichierEntretien("entretien", entretien_.Prenom + " " + entretien_.Nom, debut_, ""));
}

QString TDial::ecrit(Texte texte) {
    const bool script = texte == Texte::Script;
    const QString& fichier = script ? FichierScript : FichierDialogue;
    // A new transcript holds a name and answers: the user's alone, like the history.
    const bool prive = !script && !QFileInfo::exists(fichier);
    // The file is made private before the write; if the write throws, that new file is removed and
    // the error is passed on.
    if (prive) TextFile::makePrivateFile(nomFichier(fichier));
    try {
        TextFile::writeLines(nomFichier(fichier), script ? script_ : transcript());
    } catch (const VocarelError&) {
        if (prive) QFile::remove(fichier);
        throw;
    }
    (script ? scriptModifie_ : transcriptModifie_) = false;
    // The modified flag is cleared only once the write has succeeded.
    return (script ? QStringLiteral("Script enregistré dans %1")
                   : QStringLiteral("Entretien enregistré dans %1"))
        .arg(QFileInfo(fichier).absoluteFilePath());
}

void TDial::Sauver() {
    // Each modified text, the one in front first; one without a name asks for
    // one of its own type. Each write is told at once, with the one before it,
    // should the next fail.
    QStringList faits;
    const Texte premier = enFace();
    for (const Texte texte : {premier, premier == Texte::Script ? Texte::Transcript : Texte::Script}) {
        const bool script = texte == Texte::Script;
        if (!(script ? scriptModifie_ : transcriptModifie_)) continue;
        // A text without a file asks for one; cancelling skips that text and goes on to the other.
        if ((script ? FichierScript : FichierDialogue).isEmpty() && !SaveAs(texte)) continue;
        faits << ecrit(texte);
        emit compteRendu(faits.join(QStringLiteral("  ")));
    }
    // A cancelled Save As leaves a text modified, so this message does not appear.
    if (!scriptModifie_ && !transcriptModifie_ && faits.isEmpty())
        emit compteRendu(
            QStringLiteral("Rien à enregistrer : ni le script ni l'entretien n'ont été modifiés."));
}

void TDial::EnregistreSous() {
    const Texte texte = enFace();
    if (SaveAs(texte)) emit compteRendu(ecrit(texte));
}

bool TDial::Confirme(Texte texte) {
    const bool script = texte == Texte::Script;
    const bool modifie = script ? scriptModifie_ : transcriptModifie_;
    const QString& fichier = script ? FichierScript : FichierDialogue;
    if (!modifie) return true;
    const QString question = !fichier.isEmpty()
                                 ? QStringLiteral("Enregistrer les modifications %1 ?")
                                       .arg(elide(QStringLiteral("de"), QFileInfo(fichier).fileName()))
                             : script ? QStringLiteral("Enregistrer le nouveau script ?")
                                      : QStringLiteral("Enregistrer les modifications du récapitulatif ?");
    // Yes saves before going on, No goes on without saving, and anything else makes the caller
    // stop.
    switch (messages_.question(this, question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            break;
        case QMessageBox::No:
            return true;
        default:  // Annuler, or the box closed
            return false;
    }
    // No name given, or one of the other kind: nothing is thrown away.
    if (fichier.isEmpty() && !SaveAs(texte)) return false;
    emit compteRendu(ecrit(texte));
    return true;
}

bool TDial::ConfirmeOuverture(const QString& fichier) {
    const std::string extension = ExtensionFichier(fromQString(fichier));
    if (extension == ".DIA") return Confirme(Texte::Transcript);
    if (extension == ".SCP") return Confirme(Texte::Script);
    // Other extensions need no confirmation; Ouvrir then refuses them with its own message.
    return true;
}

// The script is asked about first; cancelling either question returns false.
bool TDial::ConfirmeFermeture() { return Confirme(Texte::Script) && Confirme(Texte::Transcript); }

void TDial::Script() {
    LineList script = script_;
    // A new script is held empty; the editor gives it back as it writes one untouched.
    const LineList avant = script_.empty() ? EcritScript(ScriptEdition()) : script_;
    // The script is replaced and marked modified only when the editor accepts and the text differs
    // from that baseline.
    if (editeur_(script) && script != avant) {
        setScriptText(script);
        marqueModifie(Texte::Script);
    }
}

void TDial::NouveauScp() {
    if (!Confirme(Texte::Script)) return;
    // A new script has no file yet: the one of the script it replaces is not its own.
    setScriptText({});
    FichierScript.clear();
    scriptModifie_ = false;
}

void TDial::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FormResize();
}

void TDial::FormResize() {
    // Example: a frame 400 high gives h 100, boxes at y 10, 120 and 230, and the strip from y 340.
    // Retour takes what remains, never a negative height.
    const int h = frameGeometry().height() / 4;
    const int width = frameGeometry().width() - 30;
    GroupBox1->setGeometry(10, 10, width, h);
    GroupBox2->setGeometry(10, h + 20, width, h);
    GroupBox3->setGeometry(10, 2 * h + 30, width, h);
    // The question counter and the timer, when shown, then the feedback line
    // take the free strip under the three boxes.
    const int bandeau = bandeau_ ? Compteur->sizeHint().height() + 6 : 0;
    Compteur->setGeometry(10, 3 * h + 40, width / 3, bandeau);
    Chrono->setGeometry(10 + width / 3, 3 * h + 40, width - width / 3, bandeau);
    Retour->setGeometry(10, 3 * h + 40 + bandeau, width, std::max(0, height() - 3 * h - 50 - bandeau));
}

bool TDial::Memo2KeyPress(QChar key) {
    // Only Enter is handled; returning true consumes the key.
    if (key != QChar('\r')) return false;
    if (Memo2->isReadOnly()) {
        // After the closing phrase; not over an interview whose start was given up.
        if (commence_ && entretien_.etat() == Entretien::Etat::Clos && entretien_.NbReponses > 0)
            MontreBilan();
        return true;
    }
    // guarded shows submission errors, and the key is still consumed.
    guarded(messages_, this, [this] { soumetReponse(); });
    return true;
}

void TDial::soumetReponse() {
    const std::string brute = fromQString(plainText(*Memo2));
    // The box is cleared before the engine runs, so a failed answer is not left typed.
    Memo2->clear();
    // The answer box opens or locks as the engine left it, also under the
    // error box of an answer that failed.
    if (!guarded(
            messages_, this, [&] { entretien_.Repond(brute); },
            [this] { Memo2->setReadOnly(!entretien_.reponseOuverte()); }))
        return;
    // The interview goes to the history as soon as this answer closes it.
    if (entretien_.etat() == Entretien::Etat::Clos && aGarder_) garde(entretienTermine());
    // The recruiter's closing phrase stays in view; Entrée then shows the summary.
    MetRetour();
}

// Hands the interview to the history the first time it ends or is left; one
// without a counted answer is not kept.
void TDial::garde(const EntretienTermine& entretien) {
    // aGarder_ is cleared even when nothing is recorded, so a later end or exit does not hand over
    // the same interview again.
    aGarder_ = false;
    if (entretien.reponses > 0) historique_.Enregistre(entretien);
}

// The running interview as the history keeps one left before its end.
std::optional<EntretienTermine> TDial::aLaisser() const {
    if (!aGarder_ || entretien_.NbReponses == 0) return std::nullopt;
    // true packs it as interrupted.
    return entretienTermine(true);
}

bool TDial::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Memo2 && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return Memo2KeyPress(QChar('\r'));
        // Escape silences the spoken phrase and still passes on to the default filter.
        if (key->key() == Qt::Key_Escape) parole_.tais();
    }
    if ((watched == Memo1 || watched == Memo3) && e->type() == QEvent::MouseButtonPress) {
        // Memo1Click, Memo3Click: the answer box keeps the focus.
        Memo2->setFocus();
        // The click is swallowed, so the read-only boxes never take focus.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TDial::AfficheRecruteur(const std::string& phrase) {
    // The answer's timer starts when the phrase is shown, before it is spoken.
    if (choix_.chronometre()) debutReponse_ = chronometre_();
    Memo1->setPlainText(toQString(phrase));
    // The text read back from the box is spoken, so speech matches what is displayed.
    parole_.dit(Memo1->toPlainText());
}

void TDial::AfficheEcho(const std::string& reponse) { Memo3->setPlainText(toQString(reponse)); }

void TDial::VideTranscript() {
    ecritTranscript_ = true;
    Memo4->clear();
    ecritTranscript_ = false;
    // The box now holds no line, so the next AjouteTranscript replaces rather than appends.
    transcriptSansLigne_ = true;
    marqueModifie(Texte::Transcript);
}

void TDial::AjouteTranscript(const std::string& ligne) {
    ecritTranscript_ = true;
    // An empty box has no line yet: the first line replaces nothing.
    if (transcriptSansLigne_)
        Memo4->setPlainText(toQString(ligne));
    else
        Memo4->appendPlainText(toQString(ligne));
    ecritTranscript_ = false;
    transcriptSansLigne_ = false;
    marqueModifie(Texte::Transcript);
}

void TDial::VerifieOrthographe(SourceOrthographe source) {
    // The spelling checker works on the answer box's document, and its menu is attached to that
    // box.
    RelieMenuOrthographe(*Memo2, *new Orthographe(Memo2->document(), std::move(source)), messages_);
}
