#pragma once

// The dialogue window: runs the interview engine (Entretien) in its three boxes
// and holds the transcript (Memo4) and the script text (Memo5) with their files.
// Boxes are the engine's view; commands of the frame call the operations below.
// Under the boxes, Retour explains the last answer's score and gives the
// coach's note and first advice; the Analyse page (TAnalyse) and the summary
// page (TBilan) show the engine's analyses, the Analyse page with the coach's
// assessments; the Analyse page is built when first shown, which start-up
// does not pay for. In a guided interview (TNouveau's choice) the engine consults
// a Guide made from the coach; a strip under the boxes then tells which
// question this is and, when the interview is timed, the answer's timer,
// read from `maintenant` and refreshed every second and at each key.

#include <QDateTime>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "coach/evaluation.h"
#include "interview/entretien.h"
#include "interview/guide.h"
#include "interview/historique.h"
#include "interview/nouveau.h"
#include "interview/orthographe.h"
#include "interview/sortiebilan.h"
#include "shell/lazywindow.h"
#include "text/linelist.h"

class Coach;
class Cp1252PlainTextEdit;
class FileDialogs;
class Messages;
class ModalRunner;
class Parole;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTimer;
class TAnalyse;
class TBilan;

class TDial : public QWidget, private VueEntretien {
    Q_OBJECT
public:
    // The editor is reached through a function so that this window needs no
    // more than "edit this script text, tell me whether it changed".
    using Editeur = std::function<bool(LineList& script)>;
    // The local date and time, which dates each interview.
    using Maintenant = std::function<QDateTime()>;
    // Milliseconds on a clock that only goes forward, which times the answers:
    // the local time may be set back or forward while one is typed.
    using Chronometre = std::function<qint64()>;
    // The coach, asked for at the first answer assessed or guided interview:
    // the caller may build it then, which start-up does not pay for.
    using LeCoach = std::function<const Coach&()>;

    // Every phrase shown in the recruiter box is given to parole as it appears.
    // Each interview with an answer goes to historique as it ends or,
    // interrupted, as it is left. The coach assesses each answer once, as it
    // is counted. The summary is exported and printed through bilan.
    TDial(Messages& messages, FileDialogs& files, ModalRunner& modals, Hasard& hasard, OffreScore& offre,
          LazyWindow<TNouveau>& nouveau, Parole& parole, Maintenant maintenant, Editeur editeur,
          HistoriqueEntretiens& historique, SortieBilan& bilan, LeCoach coach, QWidget* parent = nullptr);
    ~TDial() override;

    void FormShow();
    void Nouveaudial();
    void Terminer();
    void Dialogue();
    void Recap();
    void Ouvrir(const QString& fichier);
    // The two texts the window keeps with their files.
    enum class Texte { Script, Transcript };
    // Asks for a name and gives it to the text of its extension; a name
    // without one takes that of the file type chosen. False when cancelled,
    // or when the name is not of the kind `attendu` (any of the two without
    // it), which a message says.
    bool SaveAs(std::optional<Texte> attendu = std::nullopt);
    // Enregistrer: every modified text, the one in front first. Enregistrer
    // sous: the text in front under a new name.
    void Sauver();
    void EnregistreSous();
    // The text the save commands take first: the script while its page is
    // shown, otherwise the text modified last.
    Texte enFace() const;
    void Script();
    void NouveauScp();
    void Analyse();
    void MontreBilan();
    void ExporterBilan();
    void ImprimerBilan();
    // At the program's end: an interview still running with an answer is
    // kept in the history, marked interrupted.
    void Quitte();

    // Before a modified text is replaced or thrown away: asks whether to save
    // it; Oui saves it as Enregistrer would. True when the caller may go on:
    // not modified, Non, or Oui and saved; a failed write throws.
    bool Confirme(Texte texte);
    bool ConfirmeOuverture(const QString& fichier);  // the text of the file's kind
    bool ConfirmeFermeture();                        // both texts

    LineList scriptText() const { return script_; }
    void setScriptText(const LineList& script);
    LineList transcript() const;
    bool scriptModifie() const { return scriptModifie_; }
    bool transcriptModifie() const { return transcriptModifie_; }
    const Entretien& entretien() const { return entretien_; }
    void setChronometre(Chronometre chronometre) { chronometre_ = std::move(chronometre); }
    QString FichierDialogue, FichierScript;
    // Misspelt words of the answer box underlined, with their menu (orthographe.h).
    void VerifieOrthographe(SourceOrthographe source);

signals:
    void refusedCharacter(char32_t character);
    // What a save or an export wrote, for the frame's status bar.
    void compteRendu(const QString& texte);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormResize();
    bool Memo2KeyPress(QChar key);
    void Notebook1PageChanged(int page);
    // The script's page (Memo5) shows the script when it is shown: laying out
    // a hidden text costs start-up.
    void MetMemo5();
    void soumetReponse();
    void metCaptionRecruteur();
    void MetTitre();
    bool PrendRecruteur(const QString& fichier);
    // No script to run: offers to open one among the job scripts; true when one was opened.
    bool OffreScript();
    void garde(const EntretienTermine& entretien);
    std::optional<EntretienTermine> aLaisser() const;
    void MetRetour();
    // The question counter and the timer, shown when the interview asks for them.
    void MetMinuteur();
    TAnalyse* creePageAnalyse();
    // The coach's assessment of each analysis, those of answers not yet seen made now.
    const std::vector<Evaluation>& evaluations() const;
    EntretienTermine entretienTermine(bool interrompu = false) const;
    QString NomPropose(std::optional<Texte> attendu) const;
    // Writes the text to its file and returns what the status bar says of it.
    QString ecrit(Texte texte);

    void AfficheRecruteur(const std::string& phrase) override;
    void AfficheEcho(const std::string& reponse) override;
    void VideTranscript() override;
    void AjouteTranscript(const std::string& ligne) override;

    QStackedWidget* Notebook1;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QPlainTextEdit *Memo1, *Memo3, *Memo5;
    Cp1252PlainTextEdit *Memo2, *Memo4;
    QLabel* Retour;
    TBilan* PageBilan;

    Messages& messages_;
    FileDialogs& files_;
    ModalRunner& modals_;
    LazyWindow<TNouveau>& nouveau_;  // built when the first interview starts
    Parole& parole_;
    Entretien entretien_;
    const Maintenant maintenant_;
    const Editeur editeur_;
    HistoriqueEntretiens& historique_;
    SortieBilan& bilan_;  // export and printing of the summary
    const LeCoach coach_;
    std::optional<Guide> guide_;       // made from the coach for the first guided interview
    LazyWindow<TAnalyse> PageAnalyse;  // in the notebook once built
    ChoixEntretien choix_;             // of the interview started last
    QLabel *Compteur, *Chrono;
    QTimer* tic_;
    Chronometre chronometre_ = [] {
        using namespace std::chrono;
        return static_cast<qint64>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    qint64 debutReponse_ = 0;  // when the recruiter's phrase being answered appeared, by chronometre_
    bool bandeau_ = false;     // the strip of Compteur and Chrono takes its place
    // evaluations_[i] assesses the answer evaluees_[i] to the question questions_[i].
    mutable std::vector<Evaluation> evaluations_;
    mutable std::vector<std::pair<std::string, std::string>> evaluees_;
    // The running interview is still to be kept, once, when it ends or is left.
    bool aGarder_ = false;
    LineList script_{""};
    bool scriptModifie_ = false;
    bool memo5AJour_ = true;
    bool transcriptModifie_ = false;
    Texte dernierModifie_ = Texte::Transcript;
    void marqueModifie(Texte texte);
    bool ecritTranscript_ = false;  // the program, not the user, is changing Memo4
    // A box shows no difference between no line and one empty line.
    bool transcriptSansLigne_ = true;
    // When and with which script the last interview was started.
    bool commence_ = false;
    QString candidat_;  // of the interview started last or of the transcript opened, for the title
    ScriptEntretien scriptEntretien_;
    DateHeure debut_;
};
