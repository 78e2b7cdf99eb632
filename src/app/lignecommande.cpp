/*
 * Reads the command line and runs the modes that need no window: checking scripts, grading
 * answers, trying a script on a file of answers, and building a script from a job offer. Each mode
 * returns its exit code. LigneDeCommande first parses a copy without any QCoreApplication and
 * returns nothing when the window should open. Only otherwise does it make one, load Qt's French
 * words and parse again for real. Both passes, and DepuisLeBureau, share one set of options
 * through Prepare, and each parses only after SansOptionsQt has removed QApplication's own
 * options.
 */
#include "app/lignecommande.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "app/listescoach.h"
#include "coach/coach.h"
#include "coach/evaluationjson.h"
#include "editor/verificateurwindow.h"
#include "interview/essaiguide.h"
#include "interview/resumeevaluation.h"
#include "interview/script.h"
#include "offre/constructeur.h"
#include "offre/ui/donneesoffre.h"
#include "shell/qtext.h"
#include "text/error.h"
#include "text/linelist.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

// Exit codes of --verifier; a command line that cannot be followed counts as
// a file that cannot be read.
enum Sortie { SansErreur = 0, Erreur = 1, Illisible = 2 };

// Built afresh for each parse, since Prepare only registers them. Those given a value name
// (evaluer, essayer, offre, sortie) take a value; the others are flags, and the files of
// --verifier come as positional arguments.
struct Options {
    QCommandLineOption aide{{"h", "help"}, QStringLiteral("Affiche cette aide.")};
    QCommandLineOption version{{"v", "version"}, QStringLiteral("Affiche la version du programme.")};
    QCommandLineOption bureau{
        "bureau", QStringLiteral("Travaille dans le dossier de l'utilisateur (%1), créé et garni au premier "
                                 "lancement ; c'est ainsi que le menu du bureau lance Vocarel.")
                      .arg(QStringLiteral("${XDG_DATA_HOME:-~/.local/share}/vocarel"))};
    QCommandLineOption verifier{
        "verifier",
        QStringLiteral("Vérifie les scripts FICHIER..., sans ouvrir de fenêtre : une ligne "
                       "« FICHIER:LIGNE: niveau: message » par constat, « FICHIER : aucun problème » pour un "
                       "script sans constat. Code de sortie : 0 sans erreur, "
                       "1 quand un script contient une erreur, 2 quand un fichier ne peut pas être lu.")};
    QCommandLineOption evaluer{
        "evaluer",
        QStringLiteral(
            "Évalue les réponses de FICHIER, sans ouvrir de fenêtre : une ligne « question<TAB>réponse » "
            "(ou une réponse seule) par réponse, en UTF-8. Écrit pour chacune, dans l'ordre, une ligne "
            "JSON : la note du coach sur 100, ses critères avec les mots qui les justifient, ses "
            "conseils. Une ligne sans réponse n'est pas évaluée : son numéro est signalé. Code de "
            "sortie : 0, ou 2 quand le fichier ne peut pas être lu."),
        QStringLiteral("FICHIER")};
    QCommandLineOption resume{
        "resume", QStringLiteral("Avec --evaluer : un résumé en français pour les conseillers, une ligne par "
                                 "ligne du fichier (la note, ce qui est acquis, ce qui est à travailler, le "
                                 "premier conseil), au lieu du JSON.")};
    QCommandLineOption essayer{
        "essayer",
        QStringLiteral(
            "Essaie le script SCRIPT sur les réponses de FICHIER (une par ligne, en UTF-8), sans ouvrir de "
            "fenêtre : un entretien guidé, toujours tiré de la même façon, auquel chaque ligne répond à son "
            "tour. Écrit pour chaque réponse la note du coach, les mots-clés trouvés et la phrase que le "
            "recruteur dit ensuite. Code de sortie : 0, 1 quand le script ne permet pas d'entretien, 2 "
            "quand un fichier ne peut pas être lu."),
        QStringLiteral("SCRIPT")};
    QCommandLineOption offre{
        "offre",
        QStringLiteral(
            "Construit depuis l'offre d'emploi OFFRE (un fichier texte) un script de recruteur pour "
            "ce poste, sans ouvrir de fenêtre, et l'écrit dans le fichier donné par --sortie. Code "
            "de sortie : 0, 2 quand l'offre ne peut pas être lue ou est trop courte pour y lire un "
            "poste, ou quand le script ne peut pas être écrit."),
        QStringLiteral("OFFRE")};
    QCommandLineOption sortie{"sortie", QStringLiteral("Le script qu'écrit --offre."),
                              QStringLiteral("SCRIPT")};
};

// Registers the same options and positional argument on any parser. The preview pass, the real
// pass and DepuisLeBureau therefore accept the same command lines.
void Prepare(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(QStringLiteral(
        "Vocarel, pour s'entraîner aux entretiens d'embauche. Sans option, le programme "
        "ouvre sa fenêtre ; le dossier courant est son dossier de travail, sauf avec --bureau."));
    parser.addOption(options.aide);
    parser.addOption(options.version);
    parser.addOption(options.bureau);
    parser.addOption(options.verifier);
    parser.addOption(options.evaluer);
    parser.addOption(options.resume);
    parser.addOption(options.essayer);
    parser.addOption(options.offre);
    parser.addOption(options.sortie);
    parser.addPositionalArgument(QStringLiteral("FICHIER"),
                                 QStringLiteral("Script à vérifier, avec --verifier ; réponses à "
                                                "essayer, avec --essayer."),
                                 QStringLiteral("[FICHIER...]"));
}

// The options that QApplication takes for itself (single or double dash),
// those followed by a value first; they are left to it, unchecked here.
const QStringList kOptionsQtValeur{"platform",        "platformpluginpath", "platformtheme", "plugin",
                                   "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                   "display",         "geometry",           "style",         "stylesheet",
                                   "qmljsdebugger"};
// QApplication flags that take no value. They are dropped only when written bare; with an '=' they
// are kept and left for the parser to refuse.
const QStringList kOptionsQtSeules{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Keeps the program's name first, and everything after a lone '--' as it stands. In vocarel -style
// fusion --verifier a.scp, '-style' is a valued option without '=', so both it and 'fusion' are
// skipped. '--verifier' and 'a.scp' are kept, 'a.scp' having no dash and so an empty name.
// '-style=fusion' is dropped alone.
QStringList SansOptionsQt(const QStringList& arguments) {
    QStringList reste = arguments.mid(0, 1);  // the program's name
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--")) return reste + arguments.mid(i);
        const qsizetype tirets = a.startsWith(QLatin1String("--")) ? 2 : a.startsWith('-') ? 1 : 0;
        const QString nom = tirets ? a.mid(tirets).section('=', 0, 0) : QString();
        const bool valeurJointe = a.contains('=');
        // A valued option without '=' also skips the argument after it; when it is the last one,
        // the loop simply ends.
        if (kOptionsQtValeur.contains(nom))
            i += valeurJointe ? 0 : 1;  // its value is the next argument
        else if (valeurJointe || !kOptionsQtSeules.contains(nom))
            reste << a;
    }
    return reste;
}

// Qt's own words of the help and its errors ("Utilisation", "Option inconnue") in French.
bool ChargeTraduction(QTranslator& qt) {
    // Looks in Qt's translations folder for the qtbase translation for French of France. The
    // caller ignores the result, so without it the help and errors stay in Qt's own words.
    return qt.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&qt);
}

// Converts to the local 8-bit encoding before writing. Only the JSON of --evaluer bypasses this,
// written as its own bytes.
void Ecrit(FILE* flux, const QString& texte) {
    const QByteArray octets = texte.toLocal8Bit();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), flux);
}

void Refus(const QString& raison) { Ecrit(stderr, QStringLiteral("vocarel : %1\n").arg(raison)); }

// A command line that cannot be followed: why, and how the program is used.
int Usage(const QCommandLineParser& parser, const QString& raison) {
    Refus(raison);
    // Only the help's first line, the usage line, then a pointer to --help. Every such refusal
    // exits with 2, as for an unreadable file.
    Ecrit(stderr,
          parser.helpText().section('\n', 0, 0) + QStringLiteral("\nvocarel --help décrit les options.\n"));
    return Illisible;
}

// Goes on past a file that cannot be read. An unreadable file outweighs a script error: errors
// then an unreadable file gives 2, and so does the reverse, since 1 is set only while the result
// is still 0.
int Verifie(const QStringList& fichiers) {
    if (fichiers.isEmpty()) {
        Refus(QStringLiteral("--verifier attend au moins un fichier."));
        return Illisible;
    }
    // Loaded once from the current folder for all the files. When absent, one warning is given, an
    // empty list is used, and no keyword is flagged as too common.
    const auto courants = ChargeMotsCourants(QDir::currentPath());
    if (!courants)
        Refus(
            QStringLiteral("la liste des mots courants (%1) est introuvable : les mots-clés trop courants ne "
                           "sont pas signalés.")
                .arg(QString::fromLatin1(FichierMotsCourants)));
    int sortie = SansErreur;
    for (const QString& fichier : fichiers) {
        std::string octets;
        try {
            // The checks of every reader of the program: kind, size, then bytes that are no text.
            const std::string chemin = QFile::encodeName(fichier).toStdString();
            octets = TextFile::readBytes(chemin);
            TextFile::refuseNonText(chemin, octets);
        } catch (const VocarelError& e) {
            Refus(toQString(e.message()) +
                  (e.detail().empty() ? QString() : QStringLiteral(" : ") + toQString(e.detail())));
            sortie = Illisible;
            continue;
        }
        const auto constats = VerifieOctets(octets, courants.value_or(MotsCourants()));
        for (const auto& constat : constats)
            Ecrit(stdout, fichier + ':' + toQString(LigneConstat(constat)) + '\n');
        // Said, so that silence never leaves the author wondering whether the file was checked.
        if (constats.empty()) Ecrit(stdout, QStringLiteral("%1 : aucun problème\n").arg(fichier));
        if (NombreErreurs(constats) > 0 && sortie == SansErreur) sortie = Erreur;
    }
    return sortie;
}

// The French dictionary, loaded at once: there is nothing else to do meanwhile.
std::shared_ptr<const Lexique> Dictionnaire() {
    // A null dictionary only draws a warning; each caller still hands it to the Coach.
    std::shared_ptr<const Lexique> lexique = Lexique::ChargeSysteme();
    if (!lexique)
        Refus(
            QStringLiteral("dictionnaire français introuvable (paquet hunspell-fr) : le coach juge moins "
                           "finement."));
    return lexique;
}

// One JSON line for each answer of the file, in order; a line with no answer
// is told on the error stream by its number, never graded as an answer. The
// summary gives every line of the file its own, blank ones said so.
int Evalue(const QString& fichier, bool resume) {
    LineList lignes;
    try {
        lignes = TextFile::readLines(QFile::encodeName(fichier).toStdString());
    } catch (const VocarelError& e) {
        Refus(toQString(e.detail().empty() ? e.message() : e.message() + " : " + e.detail()));
        return Illisible;
    }
    std::vector<std::string> manquants;
    // The coach's lists are read from the current folder. Those missing are named once and graded
    // as empty instead of stopping the run.
    const Coach coach(ChargeListesCoach(QDir::currentPath(), &manquants), Dictionnaire());
    if (!manquants.empty())
        Refus(QStringLiteral("listes du coach introuvables, évaluées comme vides : %1.")
                  .arg(QString::fromStdString(Text::enumerate(manquants))));
    std::vector<std::string> vides;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const std::string_view ligne = lignes[i];
        // The question is what precedes the first tab and the answer what follows it. 'Pourquoi
        // ?\tParce que' gives question 'Pourquoi ?' and answer 'Parce que'; a line with no tab is
        // all answer, with an empty question.
        const size_t tab = ligne.find('\t');
        const std::string_view question =
            tab == std::string_view::npos ? std::string_view() : ligne.substr(0, tab);
        const std::string_view reponse = tab == std::string_view::npos ? ligne : ligne.substr(tab + 1);
        const int numero = static_cast<int>(i + 1);
        // An answer of blanks only counts as none. Lines are numbered from 1, so the file's third
        // line is reported as 3.
        if (Text::trim(reponse).empty()) {
            if (resume) Ecrit(stdout, toQString(LigneResumeVide(numero)) + '\n');
            vides.push_back(Text::toString(numero));
            continue;
        }
        const Evaluation evaluation = coach.evalue(question, reponse);
        if (resume) {
            Ecrit(stdout, toQString(LigneResumeEvaluation(numero, evaluation)) + '\n');
            continue;
        }
        const std::string json = EvaluationJson(evaluation);
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fputc('\n', stdout);
    }
    // Only outside the summary, which already gave each blank line its own line. The wording turns
    // plural from two lines on, and blank lines never change the exit code of 0.
    if (!vides.empty() && !resume)
        Refus(QStringLiteral("%1 sans réponse, non évaluée%2 : %3.")
                  .arg(vides.size() > 1 ? QStringLiteral("lignes") : QStringLiteral("ligne"),
                       vides.size() > 1 ? QStringLiteral("s") : QString(),
                       QString::fromStdString(Text::enumerate(vides))));
    return SansErreur;
}

// A file's lines, or nothing when it cannot be read, which is said.
std::optional<LineList> Lignes(const QString& fichier) {
    // A reading error becomes one line on the error stream: the message, then its detail when it
    // has one.
    try {
        return TextFile::readLines(QFile::encodeName(fichier).toStdString());
    } catch (const VocarelError& e) {
        Refus(toQString(e.detail().empty() ? e.message() : e.message() + " : " + e.detail()));
        return std::nullopt;
    }
}

// A guided interview on the script, answered by the file's lines in turn.
int Essaie(const QString& script, const QStringList& fichiers) {
    if (fichiers.size() != 1) {
        Refus(QStringLiteral("--essayer SCRIPT attend un seul fichier de réponses."));
        return Illisible;
    }
    // Both files are read before either is checked, so two unreadable files are both reported
    // before the exit with 2.
    const auto lignesScript = Lignes(script);
    const auto reponses = Lignes(fichiers.front());
    if (!lignesScript || !reponses) return Illisible;
    std::vector<std::string> manquants;
    const Coach coach(ChargeListesCoach(QDir::currentPath(), &manquants), Dictionnaire());
    if (!manquants.empty())
        Refus(QStringLiteral("listes du coach introuvables, lues comme vides : %1.")
                  .arg(QString::fromStdString(Text::enumerate(manquants))));
    // A script that allows no interview throws here and ends with 1 rather than 2, matching the
    // option's help text.
    try {
        for (const auto& ligne : LignesEssaiGuide(EssaieEntretienGuide(*lignesScript, *reponses, coach)))
            Ecrit(stdout, toQString(ligne) + '\n');
    } catch (const VocarelError& e) {
        Refus(script + QStringLiteral(" : ") + toQString(e.message()));
        return Erreur;
    }
    return SansErreur;
}

// The message of a failed step, with its cause when it has one.
QString Message(const VocarelError& e) {
    return toQString(e.detail().empty() ? e.message() : e.message() + " : " + e.detail());
}

// A recruiter script built from a job offer, written where --sortie says.
int DepuisOffre(const QCommandLineParser& parser, const Options& options) {
    // Entered as soon as either --offre or --sortie is given. A missing partner, or any stray
    // file, is therefore refused here rather than by the dispatcher.
    if (!parser.isSet(options.offre) || !parser.isSet(options.sortie) ||
        !parser.positionalArguments().isEmpty()) {
        Refus(QStringLiteral("--offre OFFRE attend --sortie SCRIPT, et rien d'autre."));
        return Illisible;
    }
    const QString offre = parser.value(options.offre);
    const QString sortie = parser.value(options.sortie);
    const auto lignes = Lignes(offre);
    if (!lignes) return Illisible;
    // Any failure inside, from loading the referential of the current folder to writing the
    // script, is reported against the offer and exits with 2, like a failed read.
    try {
        const auto referentiel = ChargeReferentiel(QDir::currentPath());
        const ScriptOffre construit = ConstruitScript(Lines::join(*lignes), *referentiel);
        TextFile::writeLines(QFile::encodeName(sortie).toStdString(), EcritScript(construit.script));
        Ecrit(stdout, QStringLiteral("%1 : script du poste « %2 », %3 questions\n")
                          .arg(sortie, toQString(construit.offre.intitule))
                          .arg(construit.questions.size()));
    } catch (const VocarelError& e) {
        Refus(offre + QStringLiteral(" : ") + Message(e));
        return Illisible;
    }
    return SansErreur;
}

}  // namespace

// Returns nothing when the window should open, otherwise the exit code of the mode that ran.
std::optional<int> LigneDeCommande(int argc, char** argv) {
    const Options options;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    {
        // Decided before any window system is asked for: a command line
        // without a mode of its own, and that is right, opens the window.
        QCommandLineParser apercu;
        Prepare(apercu, options);
        // The window opens only when parsing succeeds with no file and no mode option. --bureau is
        // not among them, so it alone still opens the window. A line that fails to parse falls
        // through, so that the real pass can print its error.
        if (apercu.parse(SansOptionsQt(arguments)) && apercu.positionalArguments().isEmpty() &&
            !apercu.isSet(options.aide) && !apercu.isSet(options.version) &&
            !apercu.isSet(options.verifier) && !apercu.isSet(options.evaluer) &&
            !apercu.isSet(options.essayer) && !apercu.isSet(options.offre) && !apercu.isSet(options.sortie) &&
            !apercu.isSet(options.resume))
            return std::nullopt;
    }

    // Made only for the modes without a window, after the preview. QCoreApplication::arguments
    // below depends on it.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vocarel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOCAREL_VERSION));
    QTranslator qt;
    ChargeTraduction(qt);

    QCommandLineParser parser;
    Prepare(parser, options);
    if (!parser.parse(SansOptionsQt(QCoreApplication::arguments()))) return Usage(parser, parser.errorText());
    // This order settles options given together: help, then version. --resume without --evaluer is
    // refused next, then --evaluer, --offre or --sortie, --essayer and --verifier are tried in
    // turn.
    if (parser.isSet(options.aide)) {
        Ecrit(stdout, parser.helpText());
        return SansErreur;
    }
    if (parser.isSet(options.version)) {
        Ecrit(stdout, QStringLiteral("Vocarel %1\n").arg(QStringLiteral(VOCAREL_VERSION)));
        return SansErreur;
    }
    if (parser.isSet(options.resume) && !parser.isSet(options.evaluer))
        return Usage(parser, QStringLiteral("--resume ne se donne qu'avec --evaluer."));
    if (parser.isSet(options.evaluer)) {
        // Its one file is the option's value, so any positional argument is refused.
        if (!parser.positionalArguments().isEmpty()) {
            Refus(QStringLiteral("--evaluer prend un seul fichier."));
            return Illisible;
        }
        return Evalue(parser.value(options.evaluer), parser.isSet(options.resume));
    }
    if (parser.isSet(options.offre) || parser.isSet(options.sortie)) return DepuisOffre(parser, options);
    if (parser.isSet(options.essayer))
        return Essaie(parser.value(options.essayer), parser.positionalArguments());
    if (!parser.isSet(options.verifier))
        return Usage(parser,
                     QStringLiteral("un fichier ne se donne qu'avec --verifier, --essayer ou --offre."));
    return Verifie(parser.positionalArguments());
}

// Parses without reporting anything: a line that does not parse counts as not started from the
// desktop.
bool DepuisLeBureau(const QStringList& arguments) {
    const Options options;
    QCommandLineParser parser;
    Prepare(parser, options);
    return parser.parse(SansOptionsQt(arguments)) && parser.isSet(options.bureau);
}
