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
  wer_tools.py texts PROMPTS
      The prompts as lines "ID<TAB>text" (what wer.sh --text speaks).
  wer_tools.py sentences PROMPTS HYP_FESTIVAL HYP_PHONES HYP_TEXT
      Word errors per sentence of the three renderings of wer.sh --text,
      then the recognised words; a line starts with ">" where the engine
      from text makes more errors than festival.
  wer_tools.py compare PROMPTS PHONES TRANSCRIBED
      Every word whose phones the engine gives (TRANSCRIBED: lines
      "ID<TAB>phones" from kxsay --transcribe, words separated by " - ")
      differently from festival's (PHONES, as written by "phones"): first
      a count, then one line per word, "phones" where the phones differ,
      "stress" where only the stress digits do.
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


def texts(prompts_path):
    for ident, text in read_prompts(prompts_path).items():
        print(ident + "\t" + text)


def read_hyps(path):
    hyps = {}
    for line in open(path):
        ident, _, text = line.rstrip("\n").partition("\t")
        hyps[ident] = " ".join(text.split())
    return hyps


def sentences(prompts_path, festival_path, phones_path, text_path):
    prompts = read_prompts(prompts_path)
    sets = [read_hyps(p) for p in (festival_path, phones_path, text_path)]
    print("# errors: festival, engine from festival phones, engine from text")
    for ident, text in prompts.items():
        ref = words_of(text)
        errs = [edit_distance(ref, words_of(h.get(ident, ""))) for h in sets]
        mark = ">" if errs[2] > errs[0] else " "
        print(f"{mark} {ident}  {errs[0]:2d} {errs[1]:2d} {errs[2]:2d}  {text}")
        if mark == ">":
            print(f"      festival: {sets[0].get(ident, '')}")
            print(f"      from text: {sets[2].get(ident, '')}")


def festival_words(line):
    """The words' phone lists of one line of "phones" output."""
    words, cur = [], []
    for t in line.split():
        if t in ("|", "pau"):
            if cur:
                words.append(cur)
            cur = []
        else:
            cur.append(t)
    if cur:
        words.append(cur)
    return words


def engine_words(line):
    """The words' phone lists of one kxsay --transcribe phone line."""
    words = []
    for chunk in re.split(r" - |\s[,.;:?!]\s*", " " + line + " "):
        phones = [t for t in chunk.split() if re.match(r"^[A-Z]+[0-9]?$", t)]
        if phones:
            words.append(phones)
    return words


def compare(prompts_path, phones_path, transcribed_path):
    prompts = read_prompts(prompts_path)
    fest = read_hyps(phones_path)
    eng = read_hyps(transcribed_path)
    rows = []  # (kind, line)
    total = 0
    for ident, text in prompts.items():
        names = re.findall(r"[A-Za-z']+", text)
        f = festival_words(fest.get(ident, ""))
        e = engine_words(eng.get(ident, ""))
        if not (len(f) == len(e) == len(names)):
            rows.append(("unaligned", f"{ident}  words do not align ({len(names)} written, festival "
                                      f"{len(f)}, engine {len(e)}): {' | '.join(' '.join(w) for w in e)}"))
            continue
        for name, fw, ew in zip(names, f, e):
            total += 1
            if fw == ew:
                continue
            bare = [re.sub(r"[0-9]", "", p) for p in fw] == [re.sub(r"[0-9]", "", p) for p in ew]
            kind = "stress" if bare else "phones"
            rows.append((kind, f"{ident}  {kind:6s} {name:14s} festival {' '.join(fw):24s} "
                               f"engine {' '.join(ew)}"))
    kinds = [k for k, _ in rows]
    print(f"engine's phones against festival's: {kinds.count('phones')} of {total} words differ in "
          f"phones, {kinds.count('stress')} in stress only; {kinds.count('unaligned')} sentences "
          f"not aligned")
    for _, line in rows:
        print(line)


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "phones":
        phones(sys.argv[2], sys.argv[3], sys.argv[4])
    elif len(sys.argv) == 4 and sys.argv[1] == "kxsay":
        kxsay(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "score":
        score(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and sys.argv[1] == "texts":
        texts(sys.argv[2])
    elif len(sys.argv) == 6 and sys.argv[1] == "sentences":
        sentences(*sys.argv[2:6])
    elif len(sys.argv) == 5 and sys.argv[1] == "compare":
        compare(*sys.argv[2:5])
    else:
        sys.exit(__doc__)
