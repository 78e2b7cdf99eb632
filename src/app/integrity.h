#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <thread>

class QObject;

// The program file's SHA-256 is recorded beside it ("<program>.sha256") when it
// is built or installed. A French warning when the file no longer matches;
// nothing when it matches or when no record exists.
std::optional<QString> integrityWarning(const QString& programPath);

// integrityWarning run on a worker thread: hashing the whole program file
// takes longer than building every window, and the frame need not wait for it.
// A warning reaches `report` on the receiver's thread, through its event loop;
// nothing does once the receiver is gone. The destructor waits for the worker.
class IntegrityCheck {
public:
    IntegrityCheck(const QString& programPath, QObject* receiver, std::function<void(const QString&)> report);
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck&) = delete;
    IntegrityCheck& operator=(const IntegrityCheck&) = delete;

private:
    std::thread worker_;
};
