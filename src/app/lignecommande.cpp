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
#include "editor/verification.h"
#include "shell/qtext.h"
#include "text/error.h"
#include "text/linelist.h"
#include "text/text.h"
#include "text/textfile.h"

namespace {

// Exit codes of --verifier; a command line that cannot be followed counts as
// a file that cannot be read.
enum Sortie { SansErreur = 0, Erreur = 1, Illisible = 2 };

struct Options {
    QCommandLineOption aide{{"h", "help"}, QStringLiteral("Affiche cette aide.")};
    QCommandLineOption version{{"v", "version"}, QStringLiteral("Affiche la version du programme.")};
    QCommandLineOption verifier{
        "verifier",
        QStringLiteral("Vérifie les scripts FICHIER..., sans ouvrir de fenêtre : une ligne "
                       "« FICHIER:LIGNE: niveau: message » par constat. Code de sortie : 0 sans erreur, "
                       "1 quand un script contient une erreur, 2 quand un fichier ne peut pas être lu.")};
    QCommandLineOption evaluer{
        "evaluer",
        QStringLiteral(
            "Évalue les réponses de FICHIER, sans ouvrir de fenêtre : une ligne « question<TAB>réponse » "
            "(ou une réponse seule) par réponse, en UTF-8. Écrit pour chacune, dans l'ordre, une ligne "
            "JSON : la note du coach sur 100, ses critères avec les mots qui les justifient, ses "
            "conseils. Code de sortie : 0, ou 2 quand le fichier ne peut pas être lu."),
        QStringLiteral("FICHIER")};
};

void Prepare(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Vocarel, pour s'entraîner aux entretiens d'embauche. Sans option, le programme "
                       "ouvre sa fenêtre ; le dossier courant est son dossier de travail."));
    parser.addOption(options.aide);
    parser.addOption(options.version);
    parser.addOption(options.verifier);
    parser.addOption(options.evaluer);
    parser.addPositionalArgument(QStringLiteral("FICHIER"),
                                 QStringLiteral("Script à vérifier, avec --verifier."),
                                 QStringLiteral("[FICHIER...]"));
}

// Qt's own words of the help and its errors ("Utilisation", "Option inconnue") in French.
bool ChargeTraduction(QTranslator& qt) {
    return qt.load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&qt);
}

void Ecrit(FILE* flux, const QString& texte) {
    const QByteArray octets = texte.toLocal8Bit();
    std::fwrite(octets.constData(), 1, static_cast<size_t>(octets.size()), flux);
}

void Refus(const QString& raison) { Ecrit(stderr, QStringLiteral("vocarel : %1\n").arg(raison)); }

int Verifie(const QStringList& fichiers) {
    if (fichiers.isEmpty()) {
        Refus(QStringLiteral("--verifier attend au moins un fichier."));
        return Illisible;
    }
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
            octets = TextFile::readBytes(QFile::encodeName(fichier).toStdString());
        } catch (const VocarelError& e) {
            Refus(toQString(e.what()));
            sortie = Illisible;
            continue;
        }
        const auto constats = VerifieOctets(octets, courants.value_or(MotsCourants()));
        for (const auto& constat : constats)
            Ecrit(stdout, fichier + ':' + toQString(LigneConstat(constat)) + '\n');
        if (NombreErreurs(constats) > 0 && sortie == SansErreur) sortie = Erreur;
    }
    return sortie;
}

// One JSON line for each line of the file, so that the n-th line of the output
// is the assessment of the n-th answer.
int Evalue(const QString& fichier) {
    LineList lignes;
    try {
        lignes = TextFile::readLines(QFile::encodeName(fichier).toStdString());
    } catch (const VocarelError& e) {
        Refus(toQString(e.detail().empty() ? e.message() : e.message() + " : " + e.detail()));
        return Illisible;
    }
    std::vector<std::string> manquants;
    const Coach coach(ChargeListesCoach(QDir::currentPath(), &manquants));
    if (!manquants.empty())
        Refus(QStringLiteral("listes du coach introuvables, évaluées comme vides : %1.")
                  .arg(QString::fromStdString(Text::enumerate(manquants))));
    for (const std::string& ligne : lignes) {
        const size_t tab = ligne.find('\t');
        const std::string json = tab == std::string::npos
                                     ? EvaluationJson(coach.evalue({}, ligne))
                                     : EvaluationJson(coach.evalue(std::string_view(ligne).substr(0, tab),
                                                                   std::string_view(ligne).substr(tab + 1)));
        std::fwrite(json.data(), 1, json.size(), stdout);
        std::fputc('\n', stdout);
    }
    return SansErreur;
}

}  // namespace

std::optional<int> LigneDeCommande(int argc, char** argv) {
    const Options options;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    {
        // Options of the window's application are not known here: only what
        // names a mode without a window decides.
        QCommandLineParser apercu;
        Prepare(apercu, options);
        apercu.parse(arguments);
        if (!apercu.isSet(options.aide) && !apercu.isSet(options.version) &&
            !apercu.isSet(options.verifier) && !apercu.isSet(options.evaluer))
            return std::nullopt;
    }

    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vocarel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VOCAREL_VERSION));
    QTranslator qt;
    ChargeTraduction(qt);

    QCommandLineParser parser;
    Prepare(parser, options);
    if (!parser.parse(QCoreApplication::arguments())) {
        Refus(parser.errorText());
        return Illisible;
    }
    if (parser.isSet(options.aide)) {
        Ecrit(stdout, parser.helpText());
        return SansErreur;
    }
    if (parser.isSet(options.version)) {
        Ecrit(stdout, QStringLiteral("Vocarel %1\n").arg(QStringLiteral(VOCAREL_VERSION)));
        return SansErreur;
    }
    if (parser.isSet(options.evaluer)) {
        if (!parser.positionalArguments().isEmpty()) {
            Refus(QStringLiteral("--evaluer prend un seul fichier."));
            return Illisible;
        }
        return Evalue(parser.value(options.evaluer));
    }
    return Verifie(parser.positionalArguments());
}

std::optional<int> RefuseArguments(const QStringList& arguments) {
    QTranslator qt;
    ChargeTraduction(qt);
    const Options options;
    QCommandLineParser parser;
    Prepare(parser, options);
    if (!parser.parse(arguments)) {
        Refus(parser.errorText() + QStringLiteral(" (vocarel --help les décrit)"));
        return Illisible;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Refus(QStringLiteral("un fichier ne se donne qu'avec --verifier (vocarel --help le décrit)."));
        return Illisible;
    }
    return std::nullopt;
}
