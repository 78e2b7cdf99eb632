#pragma once

#include <string>

#include "interview/script.h"

// The script's guidance on a question as HTML in UTF-8, for the Analyse page:
// what the recruiter looks for, then the example of a strong answer.
std::string ConseilHtml(const ConseilQuestion& conseil);
