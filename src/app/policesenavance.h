#pragma once

// The font configuration read on a thread of its own while Qt starts. Reading
// it is a third of the start-up of any Qt program, spent on the main thread
// the first time a text is measured; read beforehand, Qt finds it loaded.

#include <thread>

class PolicesEnAvance {
public:
    PolicesEnAvance();
    ~PolicesEnAvance();  // waits, as attends()
    PolicesEnAvance(const PolicesEnAvance&) = delete;
    PolicesEnAvance& operator=(const PolicesEnAvance&) = delete;

    // Call before the first text is measured or drawn.
    void attends();

private:
    std::thread lecture_;
};
