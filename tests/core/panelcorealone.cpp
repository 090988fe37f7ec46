// The whole core library is linked into this shared library; it adds nothing of its own.
