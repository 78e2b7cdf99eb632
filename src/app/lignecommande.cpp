#include "app/lignecommande.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "editor/verification.h"
#include "shell/qtext.h"
#include "text/error.h"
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
};

void Prepare(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Vocarel, pour s'entraîner aux entretiens d'embauche. Sans option, le programme "
                       "ouvre sa fenêtre ; le dossier courant est son dossier de travail."));
    parser.addOption(options.aide);
    parser.addOption(options.version);
    parser.addOption(options.verifier);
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
        if (!apercu.isSet(options.aide) && !apercu.isSet(options.version) && !apercu.isSet(options.verifier))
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
