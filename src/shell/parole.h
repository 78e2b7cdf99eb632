#pragma once

#include <QString>

// The voice that reads the recruiter's phrases aloud, as the dialogue window
// sees it: whether a phrase is heard at all, and in which voice, is decided
// behind this seam.
class Parole {
public:
    virtual ~Parole() = default;
    // A new phrase in the recruiter box: said at once, cutting short the one
    // still being said.
    virtual void dit(const QString& phrase) = 0;
    // The candidate asks for silence.
    virtual void tais() = 0;
};
