#include "speech/synthesedifferee.h"

#include <gtest/gtest.h>

#include "shell/qtext.h"
#include "speech/fake_synthese.h"
#include "text/error.h"

namespace {

struct Signaux {
    explicit Signaux(Synthese& s) {
        QObject::connect(&s, &Synthese::etatChange, &s, [this] { ++etats; });
        QObject::connect(&s, &Synthese::paroleChange, &s, [this] { ++paroles; });
    }
    int etats = 0;
    int paroles = 0;
};

// Nothing is made before the first start; the engine made then takes the
// settings given before, is made once, and what it says and tells is relayed.
TEST(SyntheseDifferee, MadeAtItsFirstStartThenRelaysTheEngine) {
    FakeSynthese* moteur = nullptr;
    int fabriques = 0;
    SyntheseDifferee synthese([&] {
        ++fabriques;
        auto fait = std::make_unique<FakeSynthese>();
        moteur = fait.get();
        return fait;
    });
    Signaux signaux(synthese);
    const Synthese::Reglages reglages{QStringLiteral("French (Belgium)"), -3, 60};
    synthese.regle(reglages);
    synthese.dit(QStringLiteral("trop tôt"));
    EXPECT_EQ(synthese.etat(), Synthese::Etat::Arretee);
    EXPECT_TRUE(synthese.voix().isEmpty());
    EXPECT_EQ(fabriques, 0);

    synthese.demarre();
    synthese.demarre();
    ASSERT_EQ(fabriques, 1);
    EXPECT_EQ(moteur->demarrages, 1);
    EXPECT_EQ(moteur->reglages, reglages);
    EXPECT_EQ(synthese.etat(), Synthese::Etat::Prete);
    EXPECT_EQ(synthese.voix().size(), moteur->voixTrouvees.size());
    EXPECT_EQ(signaux.etats, 2);  // Demarrage, then Prete

    synthese.dit(QStringLiteral("Bonjour"));
    EXPECT_TRUE(synthese.parle());
    synthese.tais();
    EXPECT_FALSE(synthese.parle());
    EXPECT_EQ(moteur->dits, QStringList{QStringLiteral("Bonjour")});
    EXPECT_EQ(signaux.paroles, 2);
}

// An engine that cannot be made (its module missing), or that knows at once it
// cannot speak, leaves the reading EnPanne with the reason, told once.
TEST(SyntheseDifferee, AnEngineThatCannotBeMadeOrCannotSpeakIsEnPanne) {
    const QString absent = QStringLiteral("Le module /x/vocarel-greffon.so ne peut pas être chargé");
    const QString sansPlugin = QStringLiteral("Lecture à voix haute indisponible : module absent");
    const std::vector<std::pair<SyntheseDifferee::Fabrique, QString>> cas{
        {[&]() -> std::unique_ptr<Synthese> { throw VocarelError(fromQString(absent)); }, absent},
        {[&]() -> std::unique_ptr<Synthese> {
             auto moteur = std::make_unique<FakeSynthese>();
             moteur->casse(sansPlugin);
             return moteur;
         },
         sansPlugin},
    };
    for (const auto& [fabrique, panne] : cas) {
        int fabriques = 0;
        SyntheseDifferee synthese([&] {
            ++fabriques;
            return fabrique();
        });
        Signaux signaux(synthese);
        synthese.demarre();
        synthese.demarre();
        EXPECT_EQ(synthese.etat(), Synthese::Etat::EnPanne) << panne.toStdString();
        EXPECT_EQ(synthese.panne(), panne);
        EXPECT_EQ(fabriques, 1) << panne.toStdString();
        EXPECT_EQ(signaux.etats, 1) << panne.toStdString();
    }
}

// Prepared once the frame shows, the engine is made but not started: what it
// lacks is told before the user asks for speech, and the first start uses it.
TEST(SyntheseDifferee, PreparedTheEngineTellsBeforeAnyStartWhatItLacks) {
    for (const bool casse : {false, true}) {
        FakeSynthese* moteur = nullptr;
        int fabriques = 0;
        SyntheseDifferee synthese([&] {
            ++fabriques;
            auto fait = std::make_unique<FakeSynthese>();
            if (casse) fait->casse(QStringLiteral("pas de module"));
            moteur = fait.get();
            return fait;
        });
        Signaux signaux(synthese);
        synthese.prepare();
        ASSERT_EQ(fabriques, 1);
        EXPECT_EQ(moteur->demarrages, 0);
        EXPECT_EQ(synthese.etat(), casse ? Synthese::Etat::EnPanne : Synthese::Etat::Arretee);
        EXPECT_EQ(synthese.panne(), casse ? QStringLiteral("pas de module") : QString());
        EXPECT_EQ(signaux.etats, casse ? 1 : 0);

        synthese.prepare();
        synthese.demarre();
        EXPECT_EQ(fabriques, 1);
        EXPECT_EQ(moteur->demarrages, casse ? 0 : 1);
    }
}

}  // namespace
