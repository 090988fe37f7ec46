#pragma once

// The tables of an RS485 project after its pages: the panel settings, the controls of
// every kind and the catalogue (quick navigation) page.

struct Parameter_S;
class ReaderContext;

class Rs485TableReader
{
public:
    // False when a table that exists cannot be read (the context keeps the failure).
    static bool read(ReaderContext &context, Parameter_S &project);
};
