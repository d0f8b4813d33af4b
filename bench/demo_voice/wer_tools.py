#!/usr/bin/env python3
"""Helpers of wer.sh.

  wer_tools.py phones TRANSCRIPTION MAP OUT
      Festival's phones per sentence (the output of transcribe.scm: ID then
      radio phones) to the Irish build's phone strings, one line per
      sentence: ID, a tab, the words' phones (build names with stress
      digits) separated by " | ", "pau" where festival pauses. This is what
      the back-end renderer (KX_RENDER in wer.sh) speaks.
  wer_tools.py kxsay PHONES PROMPTS
      The phone strings in the text form of the engine's kxsay tool, one
      line per sentence: ID, a tab, the words' phones separated by " | ",
      a comma where festival pauses inside the sentence and the prompt's
      own final mark (. ? !) at the end.
  wer_tools.py score PROMPTS HYPOTHESES
      Word error rate of recognised text against the prompts: HYPOTHESES
      holds lines "ID<TAB>recognised words". Prints errors, words and the
      rate.
"""
import re
import sys

sys.dont_write_bytecode = True  # nothing generated beside the committed scripts
import make_prompts as mp  # noqa: E402


def read_prompts(path):
    out = {}
    for line in open(path):
        m = re.match(r'\(\s*(\S+)\s+"(.*)"\s*\)', line.strip())
        if m:
            out[m.group(1)] = m.group(2)
    return out


def words_of(text):
    return re.findall(r"[a-z']+", text.lower().replace("-", " "))


def edit_distance(a, b):
    prev = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        cur = [i] + [0] * len(b)
        for j, y in enumerate(b, 1):
            cur[j] = min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (x != y))
        prev = cur
    return prev[-1]


def score(prompts_path, hyp_path):
    prompts = read_prompts(prompts_path)
    hyps = {}
    for line in open(hyp_path):
        ident, _, text = line.rstrip("\n").partition("\t")
        hyps[ident] = text
    errors = total = 0
    for ident, text in prompts.items():
        ref = words_of(text)
        errors += edit_distance(ref, words_of(hyps.get(ident, "")))
        total += len(ref)
    print(f"{errors} {total} {100.0 * errors / max(1, total):.1f}")


def phones(transcription, map_path, out_path):
    rows = mp.read_map(map_path)
    with open(out_path, "w") as out:
        for line in open(transcription):
            parts = line.split()
            if len(parts) < 2:
                continue
            ident, seq = parts[0], parts[1:]
            names = []
            for i, p in enumerate(seq):
                if p in ("pau", "|"):
                    names.append(p)
                    continue
                nxt = next((q for q in seq[i + 1:] if q != "|"), "")
                b = mp.map_phone(rows, p, nxt)
                names.append(b[0] + b[1] if isinstance(b, tuple) else b)
            text = " ".join(names).strip()
            text = re.sub(r"^\| ", "", text.replace("pau |", "pau"))
            out.write(ident + "\t" + text + "\n")


def kxsay(phones_path, prompts_path):
    prompts = read_prompts(prompts_path)
    for line in open(phones_path):
        ident, _, text = line.rstrip("\n").partition("\t")
        tokens = text.split()
        while tokens and tokens[0] in ("pau", "|"):
            tokens.pop(0)
        while tokens and tokens[-1] in ("pau", "|"):
            tokens.pop()
        out = []
        for t in tokens:
            out.extend([",", "|"] if t == "pau" else [t])
        final = prompts.get(ident, ".").rstrip()[-1:]
        out.append(final if final in ".?!" else ".")
        print(ident + "\t" + " ".join(out))


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "phones":
        phones(sys.argv[2], sys.argv[3], sys.argv[4])
    elif len(sys.argv) == 4 and sys.argv[1] == "kxsay":
        kxsay(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "score":
        score(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
