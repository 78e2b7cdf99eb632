// Programs closing at the same moment in the same folder: each takes the
// score file's lock in turn, so none writes over what another just entered.

#include "scores/verrou.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <vector>

#include "scores/palmares.h"
#include "text/textfile.h"

namespace {

// Each round, five forked programs load the same Ann 1000 file and enter 100+n below it. Each
// child closes its own copy of the pipe's write end, because otherwise its read could never see
// end-of-file. Once the parent closes both ends, every read returns together and all the saves
// race. A child exits with status 1 on any exception.
TEST(SauveiniVerrouille, ProgramsClosingAtOnceLoseNoScore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string ini = dir.filePath(FichierScores).toStdString();
    constexpr int kPrograms = 5;

    for (int round = 0; round < 4; ++round) {
        TextFile::writeBytesAtomic(ini, "Ann\t1000\r\n");
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> programs;
        for (int n = 0; n < kPrograms; ++n) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(start[1]);
                Palmares palmares;
                palmares.Chargeini(ini);
                palmares.MeilleurScore("programme " + std::to_string(n), 100 + n);
                char go;
                (void)::read(start[0], &go, 1);  // all closing together
                try {
                    SauveiniVerrouille(palmares, ini);
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            programs.push_back(pid);
        }
        ::close(start[0]);
        ::close(start[1]);  // go
        for (pid_t pid : programs) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        // Because no score is lost, Ann stays first and programme 4 down to programme 0 fill ranks
        // 2 to 6. The lock file is gone after every round.
        Palmares lu;
        lu.Chargeini(ini);
        ASSERT_EQ(lu.Rang(1).Candidat, "Ann") << "round " << round;
        for (int n = 0; n < kPrograms; ++n) {
            // Scores 104 down to 100 from rank 2.
            EXPECT_EQ(lu.Rang(2 + n).Candidat, "programme " + std::to_string(kPrograms - 1 - n))
                << "round " << round << ": a program's score was lost";
        }
        EXPECT_FALSE(std::filesystem::exists(ini + ".lock")) << "the lock is given back";
    }
}

}  // namespace
