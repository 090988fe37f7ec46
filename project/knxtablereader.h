#pragma once

// The tables of a KNX project after its pages: general settings, the controls of every
// kind, the one-key page, the scene time plan, the time switches and the home page, in
// the order the panel database is read in.

struct Parameter_S;
class ReaderContext;

class KnxTableReader
{
public:
    // False when a table that exists cannot be read (the context keeps the failure).
    static bool read(ReaderContext &context, Parameter_S &project);
};
