#pragma once

// The script editor: Init reads the dialogue window's script text through the
// core's editor reader into three phrase lists and two sorted list boxes; the
// pages edit them (rules in editor/pages.h); Result writes them back through
// the core's writer, only after "OK". Hidden between uses, so boxes persist.
// Each phrase page and each word-list page is one row of a table: its list,
// its place and its widgets; the steps take a row, not a switch over pages.
// "Vérifier" runs the script checker on the script as the pages hold it and
// lists the findings (TVerification); the "Essayer" pane runs an answer
// through the interview on that script (editor/essai.h). The Dialogue page
// also shows the guidance of its entry (what the recruiter looks for, an
// example of a strong answer), kept beside the entry list so that it stays
// with its question when entries are added or deleted.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/verificateur.h"
#include "interview/script.h"
#include "text/linelist.h"

class Coach;
class Cp1252PlainTextEdit;
class Messages;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class TVerification;

class TEditScp : public QDialog {
    Q_OBJECT
public:
    // Where "Vérifier" takes its common words; by default, the current
    // folder's list or the data folders'.
    using SourceMotsCourants = std::function<std::optional<MotsCourants>()>;

    // The coach that "Essayer" asks for its note of the answer; none, no note.
    using SourceCoach = std::function<const Coach&()>;

    explicit TEditScp(Messages& messages, SourceMotsCourants motsCourants = {}, SourceCoach coach = {},
                      QWidget* parent = nullptr);
    // Shows its errors in the real boxes, for a caller that has no messages
    // to give yet.
    ~TEditScp() override;

    void Init(const LineList& script);
    // Replaces the script text after "OK" and says whether it did.
    bool Result(LineList& script);

    void Lit2();
    void Ecrit2();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void FormShow();
    void FormResize();
    void PageControl1Change();

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();

    // Key: a virtual key code (33 Page Up, 34 Page Down). Never consumes it.
    void Memo1KeyDown(quint16 key, Qt::KeyboardModifiers shift);
    void Memo2KeyDown(quint16 key, Qt::KeyboardModifiers shift);
    void Memo3KeyDown(quint16 key, Qt::KeyboardModifiers shift);
    // True when the character was consumed.
    bool Edit6KeyPress(QChar key);
    bool Edit8KeyPress(QChar key);
    void ListBox1Click();
    void ListBox2Click();
    // The Dialogue page's list of entries: a row chosen shows its entry; the
    // search box keeps the rows that answer it.
    void ListBox3Click();
    void Edit12Change();

    // Vérifier; Essayer, which shows or hides the pane; the pane's answer.
    void Button7Click();
    void Button8Click();
    void Edit9Change();
    // Takes the pages to an entry: a section from 0 (Introduction) to 4
    // (Négatif) and an entry in the pages' own order (a word list's row).
    void AllerA(int section, size_t entree);
    // The next showing opens on an entry of the script given to Init, counted
    // in that script's order.
    void AuProchainAffichage(int section, size_t entree);

protected:
    void showEvent(QShowEvent* e) override;
    // The findings window goes with the editor.
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The close box counts as "Annuler".
    void reject() override;

private:
    // The rows of the phrase table, in tab order.
    enum Page { Debut, Corps, Fin, NbPages };
    using Handler = void (TEditScp::*)();
    using MemoHandler = void (TEditScp::*)(quint16, Qt::KeyboardModifiers);
    using EditHandler = bool (TEditScp::*)(QChar);

    // One phrase page: the section it edits, the place shown, the widgets that
    // show it, and how an entry goes into the page's boxes and back.
    struct PagePhrases {
        QWidget* feuille = nullptr;
        // Précédent, Suivant, Ajouter, Supprimer, and their named handlers.
        std::array<QToolButton*, 4> outils{};
        std::array<Handler, 4> clics{};
        QLabel* compteur = nullptr;
        Cp1252PlainTextEdit* memo = nullptr;
        MemoHandler toucheMemo = nullptr;
        LineList ScriptEdition::*section = nullptr;
        LineList liste;
        int32_t pos = 0;
        // Shows an entry in the page's boxes; reads the boxes as an entry.
        std::function<void(const std::string&)> affiche;
        std::function<std::string()> lit;
        // What the boxes read when they were last given the shown entry, or
        // emptied on an empty list: anything else was typed.
        std::string montree;
    };
    // What a phrase tab is built from: names and captions as designed.
    struct DescriptionPhrases {
        Page page;
        const char* feuille;
        QString onglet;
        QString titre;
        std::array<const char*, 4> outils;
        std::array<Handler, 4> clics;
        const char* compteur;
        const char* memo;
        MemoHandler toucheMemo;
        LineList ScriptEdition::*section;
    };

    // The rows of the word-list table, in tab order.
    enum Liste { Positifs, Negatifs, NbListes };

    // One word-list page: its word box, its sorted list and whether the next
    // Enter adds the typed word rather than replacing the selected one.
    struct PageMots {
        QWidget* feuille = nullptr;
        QLineEdit* edit = nullptr;
        QListWidget* liste = nullptr;
        QPushButton* ajouter = nullptr;
        QPushButton* supprimer = nullptr;
        EditHandler toucheEdit = nullptr;
        LineList ScriptEdition::*section = nullptr;
        bool ajout = false;
    };
    struct DescriptionMots {
        Liste liste;
        const char* feuille;
        QString onglet;
        QString titre;
        const char* edit;
        const char* nomListe;
        const char* ajouter;
        const char* supprimer;
        Handler clicAjouter;
        Handler clicSupprimer;
        Handler clicListe;
        EditHandler toucheEdit;
        LineList ScriptEdition::*section;
    };

    // One function per tab; the tabs of a kind share what every one has.
    void CreeIntroduction();
    void CreeDialogue();
    void CreeConclusion();
    void CreePositif();
    void CreeNegatif();
    void CreeBoutonsFenetre();
    void CreeVerification();
    // Returns the page's column, to which the tab adds its memo and own boxes.
    QVBoxLayout* CreePagePhrases(const DescriptionPhrases& d);
    void CreePageMots(const DescriptionMots& d);
    QLineEdit* Ligne(const char* nom, QWidget* page);

    // What the pages hold now, as the core's editor form of the script.
    ScriptEdition Edition() const;
    // Whether the pages hold anything else than the script given to Init.
    bool Modifie();
    static LineList TexteCompare(ScriptEdition edition);

    // Whether the page's boxes hold what was typed since they were filled.
    bool Saisi(Page page) const;
    // Every entry and word typed and not yet stored goes into its list, as
    // moving to another entry or Entrée would put it.
    void StockeSaisies();
    // Stores the shown entry; on an empty list, what was typed becomes the
    // first entry.
    void Stocke(Page page);
    void Montre(Page page);
    void MetCompteur(Page page);
    void Precedent(Page page);
    void Suivant(Page page);
    void Ajoute(Page page);
    void Supprime(Page page);

    // Page Up and Page Down in a page's memo.
    void ToucheMemo(Page page, quint16 key);

    void AjouteMot(Liste liste);
    void InsereMot(Liste liste, const QString& mot);
    // A word typed into the box and not yet added or put in place.
    void GardeMotSaisi(Liste liste);
    bool EntreeMot(Liste liste, QChar key);
    void SelectionMot(Liste liste);
    void SupprimeMot(Liste liste);
    void MontrePageDebut();
    // The list of the Dialogue entries and its search, at the page's left.
    QVBoxLayout* CreeListeEntrees();
    void MetListeEntrees();
    // The guidance boxes of the Dialogue page and the entry it shows.
    void CreeConseils(QVBoxLayout* colonne);
    void MontreConseil();
    void StockeConseil();
    // The guidance as typed in its two boxes.
    ConseilQuestion ConseilSaisi() const;
    void VerificationChoisie(int index);
    void AllerAuPrevu();

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12;
    QLabel *Label14, *Label15, *Label16;
    Cp1252PlainTextEdit *Memo1, *Memo2, *Memo3;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QListWidget *ListBox1, *ListBox2;
    QPushButton *Button7, *Button8;
    QWidget* PanneauEssai;
    QLineEdit* Edit9;
    QPlainTextEdit* Memo4;
    TVerification* Verification;

    Messages& messages_;

    bool Valide = false;
    LineList Lignes;
    std::array<PagePhrases, NbPages> phrases_;
    std::array<PageMots, NbListes> mots_;
    // conseils_[k] is the guidance of Dialogue entry k, as long as its list.
    std::vector<ConseilQuestion> conseils_;
    QLineEdit* Edit12 = nullptr;            // the search among the Dialogue entries
    QListWidget* ListBox3 = nullptr;        // the Dialogue entries
    QLineEdit* Edit10 = nullptr;            // what the recruiter looks for
    Cp1252PlainTextEdit* Edit11 = nullptr;  // an example of a strong answer
    ConseilQuestion conseilMontre_;         // what the two boxes read when filled

    // Set while the program itself changes the page or a list's selection,
    // which the user's handlers must not see.
    bool parProgramme_ = false;

    const SourceMotsCourants motsCourants_;
    const SourceCoach coach_;
    std::optional<std::pair<int, size_t>> prevu_;  // set by AuProchainAffichage
};
