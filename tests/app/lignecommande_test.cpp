/*
 * Starts the built program as a child process, the way a user would, and checks each of its
 * command-line modes: --version and --help, --verifier on scripts, --evaluer on answer files,
 * --essayer for a guided interview over answers, and --offre with --sortie to write a job's script
 * from an offer. The LigneDeCommande fixture gives each test a temporary folder that is both the
 * child's working folder and its HOME, writes scripts in CP1252 with ecrit or plain UTF-8 with
 * ecritUtf8, and runs the program through lance. The exit codes checked are 0 for success,
 * warnings included, 1 when a script has an error, and 2 for a file that cannot be read or a
 * command line that cannot be followed.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "coach/bareme.h"
#include "text/cp1252.h"
#include "text/linelist.h"

// The built program on the command line, started as a user would start it,
// without a display: no window may be needed.

namespace {

// Closes a section in the scripts that script() builds.
const QString M = QStringLiteral("\\*");

// code stays at -1 only if lance never fills it; lance always returns all three fields.
struct Sortie {
    int code = -1;
    QString out, err;
};

class LigneDeCommande : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Each line is converted to CP1252 first, as scripts are read in that encoding.
    void ecrit(const QString& nom, const QStringList& lignes) {
        QFile f(dir.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        LineList texte;
        for (const QString& l : lignes) texte.push_back(Cp1252::fromUtf8(l.toStdString()));
        f.write(QByteArray::fromStdString(Lines::join(texte)));
    }

    void ecritUtf8(const QString& nom, const QString& texte) {
        QFile f(dir.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte.toUtf8());
    }

    // Each call runs a fresh process with the test folder as working folder and HOME, so user
    // files and local lists land in that folder, not in the real home.
    Sortie lance(const QStringList& arguments) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With no display variables and no forced platform, any attempt to open a window would
        // fail, which is what shows the modes need none.
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("HOME"), dir.path());
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(QStringLiteral(VOCAREL_PROGRAM), arguments);
        // A hung child fails the test after 30 s instead of stopping the suite.
        EXPECT_TRUE(p.waitForFinished(30000)) << arguments.join(' ').toStdString();
        // A crash is reported with whatever the child wrote to stderr.
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit)
            << QString::fromUtf8(p.readAllStandardError()).toStdString();
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // A script with no finding; `conclusion` empty leaves its Conclusion without a phrase.
    QStringList script(const QString& motsCles = QStringLiteral("salaire,prime"),
                       const QString& conclusion = QStringLiteral("0 - Merci, nous vous rappellerons.")) {
        QStringList s{QStringLiteral("Recruteur"), QStringLiteral("0 - Bonjour [TITRE], asseyez-vous."), M,
                      QStringLiteral("0 - %1/Parlons de votre salaire actuel.").arg(motsCles), M};
        if (!conclusion.isEmpty()) s << conclusion;
        return s << M << QStringLiteral("0 - motivé") << M << QStringLiteral("0 - paresse") << M;
    }

    QTemporaryDir dir;
};

TEST_F(LigneDeCommande, HelpAndVersion) {
    const Sortie version = lance({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    // The expected string joins the literal and the VOCAREL_VERSION macro at compile time.
    EXPECT_EQ(version.out, QStringLiteral("Vocarel " VOCAREL_VERSION "\n"));

    const Sortie aide = lance({QStringLiteral("--help")});
    EXPECT_EQ(aide.code, 0);
    for (const char* attendu :
         {"Utilisation", "--verifier", "--evaluer", "--essayer", "--version", "--bureau", "FICHIER"})
        EXPECT_TRUE(aide.out.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                                   << aide.out.toStdString();
    EXPECT_TRUE(aide.err.isEmpty()) << aide.err.toStdString();
}

TEST_F(LigneDeCommande, ExitCodeSaysWhetherAScriptHasAnError) {
    ecrit(QStringLiteral("bon.scp"), script());
    ecrit(QStringLiteral("avertit.scp"), script(QStringLiteral("salaire,Âge")));
    ecrit(QStringLiteral("faux.scp"), script(QStringLiteral("salaire"), QString()));

    const Sortie bon = lance({QStringLiteral("--verifier"), QStringLiteral("bon.scp")});
    EXPECT_EQ(bon.code, 0);
    EXPECT_EQ(bon.out, QStringLiteral("bon.scp : aucun problème\n"));
    EXPECT_TRUE(bon.err.isEmpty()) << bon.err.toStdString();

    // Warnings alone leave the exit code at 0.
    const Sortie avertit = lance({QStringLiteral("--verifier"), QStringLiteral("avertit.scp")});
    EXPECT_EQ(avertit.code, 0);
    EXPECT_EQ(avertit.out,
              QStringLiteral("avertit.scp:4: avertissement: Le mot-clé « Âge » garde sa majuscule « Â » : "
                             "il n'est trouvé que dans les réponses écrites avec elle\n"));

    // One file with an error makes the code 1 even though the others pass, and the files are
    // reported in the order given.
    const Sortie faux = lance({QStringLiteral("--verifier"), QStringLiteral("bon.scp"),
                               QStringLiteral("faux.scp"), QStringLiteral("avertit.scp")});
    EXPECT_EQ(faux.code, 1);
    // Three lines: one for bon.scp, one error for faux.scp and one warning for avertit.scp.
    QStringList lignes = faux.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 3) << faux.out.toStdString();
    EXPECT_EQ(lignes.takeFirst(), QStringLiteral("bon.scp : aucun problème"));
    EXPECT_EQ(
        lignes[0],
        QStringLiteral(
            "faux.scp:6: erreur: Section Conclusion sans phrase : l'entretien ne peut pas se terminer"));
    // The form compilers use, which editors jump from.
    const QRegularExpression forme(
        QStringLiteral("^[^:]+\\.scp:[1-9][0-9]*: (erreur|avertissement): \\S.*$"));
    for (const QString& ligne : lignes) EXPECT_TRUE(forme.match(ligne).hasMatch()) << ligne.toStdString();
}

// A file that cannot be read makes the code 2, above the 1 of the script error, yet faux.scp is
// still checked and reported.
TEST_F(LigneDeCommande, AFileThatCannotBeReadGivesTwo) {
    ecrit(QStringLiteral("faux.scp"), script(QStringLiteral("salaire"), QString()));
    const Sortie manque =
        lance({QStringLiteral("--verifier"), QStringLiteral("faux.scp"), QStringLiteral("absent.scp")});
    EXPECT_EQ(manque.code, 2);
    EXPECT_TRUE(manque.out.startsWith(QStringLiteral("faux.scp:6: erreur: ")))
        << "the readable file is still checked";
    EXPECT_TRUE(manque.err.contains(QStringLiteral("Ne peut ouvrir le fichier absent.scp")))
        << manque.err.toStdString();

    // A folder, no file at all, and an unknown option each give 2; the unknown option is named in
    // the message.
    EXPECT_EQ(lance({QStringLiteral("--verifier"), dir.path()}).code, 2) << "a folder is not a script";
    const Sortie rien = lance({QStringLiteral("--verifier")});
    EXPECT_EQ(rien.code, 2);
    EXPECT_FALSE(rien.err.isEmpty());
    const Sortie inconnue =
        lance({QStringLiteral("--verifier"), QStringLiteral("--sans-cela"), QStringLiteral("x.scp")});
    EXPECT_EQ(inconnue.code, 2);
    EXPECT_TRUE(inconnue.err.contains(QStringLiteral("sans-cela"))) << inconnue.err.toStdString();
}

// Files the window refuses are refused here too, by the same checks and with
// the same message and cause, and nothing of them reaches the output.
TEST_F(LigneDeCommande, FilesThatAreNotTextAreRefusedWithTheirCause) {
    // Each case pairs the file's bytes with the cause the message must give.
    const struct {
        const char* nom;
        QByteArray octets;
        const char* cause;
    } cas[] = {
        {"image.scp", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20) + QByteArray(200, '\xff'),
         "caractère nul à la ligne 3"},
        {"nul.scp", QByteArray("Recruteur\r\n0 - Bonjour\0\r\n\\*\r\n", 29), "caractère nul à la ligne 2"},
        {"marque.scp",
         QByteArray("\xEF\xBB\xBFRecruteur\r\n0 - Id\xE9"
                    "e\r\n"),
         "marque du codage UTF-8"},
    };
    for (const auto& c : cas) {
        QFile f(dir.filePath(QString::fromLatin1(c.nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.octets);
        f.close();
        const Sortie s = lance({QStringLiteral("--verifier"), QString::fromLatin1(c.nom)});
        // A refused file gives 2, nothing on stdout and the shared prefix naming it on stderr.
        EXPECT_EQ(s.code, 2) << c.nom;
        EXPECT_TRUE(s.out.isEmpty()) << c.nom << ": " << s.out.toStdString();
        EXPECT_TRUE(s.err.startsWith(
            QStringLiteral("vocarel : Ne peut ouvrir le fichier %1 : ").arg(QString::fromLatin1(c.nom))))
            << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.cause))) << s.err.toStdString();
    }
}

// A command line that cannot be followed is told in French before any window
// system is asked for, whatever options of Qt's own come with it.
TEST_F(LigneDeCommande, AWrongCommandLineGetsTheUsageWithoutADisplay) {
    ecrit(QStringLiteral("bon.scp"), script());
    const struct {
        QStringList arguments;
        const char* raison;
    } cas[] = {
        {{QStringLiteral("--inconnue")}, "inconnue"},
        {{QStringLiteral("-x")}, "x"},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--inconnue")},
         "inconnue"},
        {{QStringLiteral("--bureau"), QStringLiteral("--style=fusion"), QStringLiteral("-k")}, "k"},
        {{QStringLiteral("bon.scp")}, "ne se donne qu'avec --verifier"},
    };
    for (const auto& c : cas) {
        const Sortie s = lance(c.arguments);
        EXPECT_EQ(s.code, 2) << c.arguments.join(' ').toStdString() << "\n" << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
        EXPECT_TRUE(s.err.contains(QString::fromUtf8(c.raison))) << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(QStringLiteral("Utilisation")) && s.err.contains(QStringLiteral("--help")))
            << s.err.toStdString();
    }
}

// The list of common words is found as the help file is: the working folder's
// copy first, else the data folder (here the sources', the program being run
// from its build tree).
TEST_F(LigneDeCommande, CommonWordsComeFromTheWorkingFolderFirst) {
    // "pour" is in the installed list of common words, so it draws a warning but the code stays 0.
    ecrit(QStringLiteral("s.scp"), script(QStringLiteral("salaire,pour")));
    const Sortie installee = lance({QStringLiteral("--verifier"), QStringLiteral("s.scp")});
    EXPECT_EQ(installee.code, 0);
    EXPECT_TRUE(installee.out.contains(QStringLiteral("« pour » est l'un des mots les plus courants")))
        << installee.out.toStdString();
    EXPECT_TRUE(installee.err.isEmpty()) << installee.err.toStdString();

    // The working folder's list, holding only "salaire", replaces the installed one instead of
    // adding to it.
    ecrit(QStringLiteral("mots-courants.txt"), {QStringLiteral("salaire")});
    const Sortie locale = lance({QStringLiteral("--verifier"), QStringLiteral("s.scp")});
    // Exactly one line: "salaire" is now flagged and "pour" no longer is.
    EXPECT_EQ(locale.out.count('\n'), 1) << locale.out.toStdString();
    EXPECT_TRUE(locale.out.contains(QStringLiteral("« salaire » est l'un des mots les plus courants")))
        << locale.out.toStdString();
}

// One JSON line per line of the file, in its order; the evidence is the answer's
// own text at its place, in UTF-8.
TEST_F(LigneDeCommande, EvaluerGradesEachAnswer) {
    const QString bonne = QStringLiteral(
        "L'an dernier, un client voulait réduire nos prix de 15 %. J'ai analysé ses commandes sur trois ans "
        "et "
        "j'ai proposé un contrat de deux ans. Au final, nous avons gardé le client et les ventes ont "
        "augmenté de 8 %.");
    const QString reponses[] = {
        bonne, QStringLiteral("motivé dynamique rigoureux autonome organisé"),
        QStringLiteral("Comment est organisée l'équipe ? Qui serait mon responsable ?")};
    // Each line is a question, a tab and the answer, or an answer alone; the second line has no
    // question.
    ecritUtf8(QStringLiteral("reponses.txt"),
              QStringLiteral("Comment avez-vous gardé un client ?\t%1\n%2\nAvez-vous des questions ?\t%3\n")
                  .arg(reponses[0], reponses[1], reponses[2]));
    const Sortie sortie = lance({QStringLiteral("--evaluer"), QStringLiteral("reponses.txt")});
    EXPECT_EQ(sortie.code, 0);
    EXPECT_TRUE(sortie.err.isEmpty()) << sortie.err.toStdString();
    const QStringList lignes = sortie.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 3) << sortie.out.toStdString();
    std::vector<int> notes;
    for (int i = 0; i < 3; ++i) {
        QJsonParseError erreur;
        const QJsonObject o = QJsonDocument::fromJson(lignes[i].toUtf8(), &erreur).object();
        ASSERT_EQ(erreur.error, QJsonParseError::NoError) << lignes[i].toStdString();
        // A missing note becomes -1, which the range check below rejects.
        notes.push_back(o.value(QStringLiteral("note")).toInt(-1));
        EXPECT_GE(notes.back(), 0);
        EXPECT_LE(notes.back(), 100);
        EXPECT_TRUE(o.value(QStringLiteral("conseils")).isArray()) << i;
        EXPECT_EQ(o.value(QStringLiteral("version")).toInt(), kVersionCoach) << i;
        for (const auto c : o.value(QStringLiteral("criteres")).toArray()) {
            const QJsonObject critere = c.toObject();
            EXPECT_LE(critere.value(QStringLiteral("points")).toInt(),
                      critere.value(QStringLiteral("max")).toInt());
            if (critere.value(QStringLiteral("id")).toString() == QStringLiteral("pertinence")) {
                // Relevance must have no points to give only for the answer without a question.
                EXPECT_EQ(critere.value(QStringLiteral("max")).toInt() == 0, i == 1)
                    << "the second answer replies to no particular question";
            }
            // Each evidence's start and length are taken as QString positions in the answer, and
            // the text there must equal the evidence's text.
            for (const auto p : critere.value(QStringLiteral("preuves")).toArray()) {
                const QJsonObject preuve = p.toObject();
                EXPECT_EQ(reponses[i].mid(preuve.value(QStringLiteral("debut")).toInt(),
                                          preuve.value(QStringLiteral("longueur")).toInt()),
                          preuve.value(QStringLiteral("texte")).toString());
            }
        }
    }
    EXPECT_GT(notes[0], 60) << "a concrete answer with its result";
    EXPECT_LT(notes[1], 10) << "a list of qualities";
    EXPECT_GT(notes[2], 60) << "questions asked when questions are asked for";
}

// A blank line is no answer: never graded, its number told; the summary gives
// an adviser one French line per line of the file.
TEST_F(LigneDeCommande, EvaluerSkipsBlankLinesAndSumsUpInFrenchOnRequest) {
    ecritUtf8(QStringLiteral("reponses.txt"),
              QStringLiteral("Rigoureux, motivé, dynamique, autonome\n   \nAvez-vous des questions ?\t \n"
                             "L'an dernier, j'ai organisé trois salons, ce qui a permis d'augmenter nos "
                             "ventes de 20 %.\n"));
    const Sortie json = lance({QStringLiteral("--evaluer"), QStringLiteral("reponses.txt")});
    EXPECT_EQ(json.code, 0);
    const QStringList lignes = json.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lignes.size(), 2) << json.out.toStdString();
    EXPECT_EQ(json.err, QStringLiteral("vocarel : lignes sans réponse, non évaluées : 2 et 3.\n"));

    const Sortie resume =
        lance({QStringLiteral("--evaluer"), QStringLiteral("reponses.txt"), QStringLiteral("--resume")});
    EXPECT_EQ(resume.code, 0);
    EXPECT_TRUE(resume.err.isEmpty()) << resume.err.toStdString();
    const QStringList texte = resume.out.split('\n', Qt::SkipEmptyParts);
    // Four lines, one per line of the file, skipped lines included.
    ASSERT_EQ(texte.size(), 4) << resume.out.toStdString();
    EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Ligne 1 : "))) << texte[0].toStdString();
    EXPECT_TRUE(texte[0].contains(QStringLiteral("à travailler : "))) << texte[0].toStdString();
    EXPECT_EQ(texte[1], QStringLiteral("Ligne 2 : vide, non évaluée"));
    EXPECT_EQ(texte[2], QStringLiteral("Ligne 3 : vide, non évaluée"));
    EXPECT_TRUE(texte[3].contains(QStringLiteral("acquis : "))) << texte[3].toStdString();
    // No brace at all shows the summary holds no JSON.
    EXPECT_FALSE(resume.out.contains('{'));

    // --resume without --evaluer is refused with 2 and names the option.
    const Sortie seul = lance({QStringLiteral("--resume")});
    EXPECT_EQ(seul.code, 2);
    EXPECT_TRUE(seul.err.contains(QStringLiteral("--resume"))) << seul.err.toStdString();
}

TEST_F(LigneDeCommande, EvaluerRefusesAFileItCannotRead) {
    // The explicit length 5 keeps the \0 byte that makes the file not text.
    ecritUtf8(QStringLiteral("image.txt"), QString::fromLatin1("PNG\0\x01", 5));
    const struct {
        QStringList arguments;
        const char* message;
    } cas[] = {
        {{QStringLiteral("--evaluer"), QStringLiteral("absent.txt")}, "Ne peut ouvrir le fichier absent.txt"},
        {{QStringLiteral("--evaluer"), dir.path()}, "Ne peut ouvrir le fichier"},
        {{QStringLiteral("--evaluer"), QStringLiteral("image.txt")}, "Ne peut ouvrir le fichier image.txt"},
        {{QStringLiteral("--evaluer")}, "evaluer"},
        {{QStringLiteral("--evaluer"), QStringLiteral("image.txt"), QStringLiteral("autre.txt")},
         "un seul fichier"},
    };
    for (const auto& c : cas) {
        const Sortie sortie = lance(c.arguments);
        EXPECT_EQ(sortie.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(sortie.out.isEmpty()) << sortie.out.toStdString();
        EXPECT_TRUE(sortie.err.contains(QString::fromUtf8(c.message))) << sortie.err.toStdString();
    }
}

// The coach's lists are found as the common words are: a file of the working
// folder replaces the installed one of the same name.
TEST_F(LigneDeCommande, EvaluerTakesTheWorkingFolderListsFirst) {
    // "Euh" is found by the installed filler list; "patate" is not.
    ecritUtf8(QStringLiteral("reponse.txt"), QStringLiteral("Euh, je mange une patate.\n"));
    // Collects the evidence texts of the aisance criterion alone from the single JSON line.
    const auto aisance = [this] {
        const Sortie sortie = lance({QStringLiteral("--evaluer"), QStringLiteral("reponse.txt")});
        EXPECT_EQ(sortie.code, 0) << sortie.err.toStdString();
        QStringList preuves;
        for (const auto c : QJsonDocument::fromJson(sortie.out.toUtf8())
                                .object()
                                .value(QStringLiteral("criteres"))
                                .toArray())
            if (c.toObject().value(QStringLiteral("id")).toString() == QStringLiteral("aisance"))
                for (const auto p : c.toObject().value(QStringLiteral("preuves")).toArray())
                    preuves << p.toObject().value(QStringLiteral("texte")).toString();
        return preuves;
    };
    EXPECT_EQ(aisance(), QStringList{QStringLiteral("Euh")});
    // A remplissage.txt in the working folder, with a comment line and one word, replaces the
    // installed list, so "Euh" is no longer found.
    ecritUtf8(QStringLiteral("remplissage.txt"), QStringLiteral("# les miens\npatate\n"));
    EXPECT_EQ(aisance(), QStringList{QStringLiteral("patate")});
}

}  // namespace

// A guided interview answered by the file's lines: the same run every time,
// one line per answer until the conclusion, the keywords that called up a
// question named as typed.
TEST_F(LigneDeCommande, EssayerRunsAGuidedInterviewOverTheAnswers) {
    ecrit(QStringLiteral("s.scp"), script());
    const QString concrete =
        QStringLiteral("L'an dernier j'ai réduit les retards de 30 % en réorganisant les tournées.");
    QStringList reponses{QStringLiteral("Mon salaire ? ") + concrete, QStringLiteral("Je suis motivé."),
                         concrete};
    // The 30 extra answers outlast the interview, so lines remain after the conclusion to be
    // reported as ignored.
    for (int i = 0; i < 30; ++i) reponses << concrete;
    ecritUtf8(QStringLiteral("reponses.txt"), reponses.join('\n') + '\n');
    const QStringList arguments{QStringLiteral("--essayer"), QStringLiteral("s.scp"),
                                QStringLiteral("reponses.txt")};
    const Sortie sortie = lance(arguments);
    EXPECT_EQ(sortie.code, 0);
    EXPECT_TRUE(sortie.err.isEmpty()) << sortie.err.toStdString();
    // A second run must print the same text, since the interview is drawn from a fixed seed.
    EXPECT_EQ(lance(arguments).out, sortie.out) << "drawn from a fixed seed";
    const QStringList lignes = sortie.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lignes.size(), 18) << sortie.out.toStdString();
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Entretien guidé de "))) << lignes[0].toStdString();
    const QRegularExpression reponse(
        QStringLiteral("^Réponse [0-9]+ : note du coach [0-9]+/100 ; .+ ; « .+ »$"));
    // Every line but the title and the last two is an answer line of the same form.
    for (qsizetype i = 1; i + 2 < lignes.size(); ++i)
        EXPECT_TRUE(reponse.match(lignes[i]).hasMatch()) << lignes[i].toStdString();
    // The candidate's question is taken note of before the question it called up.
    EXPECT_TRUE(
        lignes[1].contains(QStringLiteral("Mot-clé « salaire » : question appelée ; « C'est une bonne "
                                          "question : nous y reviendrons à la fin de "
                                          "l'entretien. Parlons de votre salaire actuel. »")))
        << lignes[1].toStdString();
    // A vague answer to a question of fact (a salary) asks for no example.
    EXPECT_FALSE(lignes[2].contains(QStringLiteral("exemple"))) << lignes[2].toStdString();
    // The third line from the end holds the closing phrase, before the note on ignored lines and
    // the score.
    EXPECT_TRUE(lignes[lignes.size() - 3].endsWith(QStringLiteral("« Merci, nous vous rappellerons. »")))
        << lignes[lignes.size() - 3].toStdString();
    EXPECT_TRUE(lignes[lignes.size() - 2].contains(QStringLiteral("après la conclusion, ignorées")));
    EXPECT_TRUE(lignes.back().startsWith(QStringLiteral("Score : ")));

    const Sortie absent =
        lance({QStringLiteral("--essayer"), QStringLiteral("s.scp"), QStringLiteral("absent.txt")});
    EXPECT_EQ(absent.code, 2);
    EXPECT_TRUE(absent.out.isEmpty());
    EXPECT_TRUE(absent.err.contains(QStringLiteral("Ne peut ouvrir le fichier absent.txt")))
        << absent.err.toStdString();
    // Without an answers file the mode is refused with 2.
    EXPECT_EQ(lance({QStringLiteral("--essayer"), QStringLiteral("s.scp")}).code, 2);

    // A script with an error stops the guided interview with 1, and stderr names the conclusion.
    ecrit(QStringLiteral("faux.scp"), script(QStringLiteral("salaire"), QString()));
    const Sortie faux =
        lance({QStringLiteral("--essayer"), QStringLiteral("faux.scp"), QStringLiteral("reponses.txt")});
    EXPECT_EQ(faux.code, 1);
    EXPECT_TRUE(faux.err.contains(QStringLiteral("conclusion"))) << faux.err.toStdString();
}

namespace {

// --offre: the script of the job an offer names, written where --sortie says,
// which the checker passes without an error; an offer the program cannot read a
// job from gets 2 and says why, and writes nothing.
TEST_F(LigneDeCommande, OffreBuildsTheScriptOfTheJob) {
    ecritUtf8(
        QStringLiteral("offre.txt"),
        QStringLiteral("Poste : Préparateur de commandes (H/F)\n\nDans notre entrepôt, vous préparez les "
                       "commandes au scanner, vous chargez les palettes et respectez les consignes de "
                       "sécurité. CACES 1 apprécié. Horaires en 2x8."));
    // Both options together write prep.scp in the working folder and name the job in the first
    // line of output.
    const Sortie construit = lance({"--offre", "offre.txt", "--sortie", "prep.scp"});
    EXPECT_EQ(construit.code, 0) << construit.err.toStdString();
    EXPECT_TRUE(
        construit.out.startsWith(QStringLiteral("prep.scp : script du poste « préparateur de commandes »")))
        << construit.out.toStdString();
    // The written script must pass the checker with no warning at all.
    const Sortie verifie = lance({"--verifier", "prep.scp"});
    EXPECT_EQ(verifie.code, 0);
    EXPECT_EQ(verifie.out, QStringLiteral("prep.scp : aucun problème\n"));

    ecritUtf8(QStringLiteral("courte.txt"), QStringLiteral("Vendeuse (H/F)\n"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dossier")));
    const struct {
        QStringList arguments;
        QString erreur;
    } refus[] = {
        {{"--offre", "courte.txt", "--sortie", "a.scp"}, QStringLiteral("L'offre est trop courte")},
        {{"--offre", "dossier", "--sortie", "a.scp"}, QStringLiteral("Ne peut ouvrir le fichier dossier")},
        {{"--offre", "absente.txt", "--sortie", "a.scp"},
         QStringLiteral("Ne peut ouvrir le fichier absente.txt")},
        {{"--offre", "offre.txt"}, QStringLiteral("--offre OFFRE attend --sortie SCRIPT")},
        {{"--sortie", "a.scp"}, QStringLiteral("--offre OFFRE attend --sortie SCRIPT")},
    };
    for (const auto& r : refus) {
        const Sortie s = lance(r.arguments);
        EXPECT_EQ(s.code, 2) << r.arguments.join(' ').toStdString();
        EXPECT_TRUE(s.err.contains(r.erreur)) << s.err.toStdString();
        // Checked after each refusal, so no refused command ever leaves a.scp behind.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.scp"))));
    }
}

}  // namespace
