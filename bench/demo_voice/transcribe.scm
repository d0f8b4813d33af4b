;; Prints the phones festival's US English HTS voice would say for each
;; prompt, one line per prompt: ID then the phones, vowels with their
;; syllable's stress digit, pauses as "pau", and "|" before the first phone
;; of each word. Only the text and lexical stages run (no waveform), so a
;; large pool of candidates is quick.
;; Expects kx_prompts, a list of (ID "text") entries.

(voice_cmu_us_slt_arctic_hts)

(define (kx_phone_name seg)
  (if (string-equal (item.feat seg "ph_vc") "+")
      (string-append (item.name seg)
                     (item.feat seg "R:SylStructure.parent.stress"))
      (item.name seg)))

(define (kx_phones entry)
  (let ((utt (eval (list 'Utterance 'Text (car (cdr entry))))))
    (Initialize utt)
    (Text utt)
    (Token_POS utt)
    (Token utt)
    (POS utt)
    (Phrasify utt)
    (Word utt)
    (Pauses utt)
    (PostLex utt)
    (format t "%s" (car entry))
    (set! kx_word "0")
    (mapcar (lambda (s)
              (let ((w (item.feat s "R:SylStructure.parent.parent.id")))
                (if (and (not (string-equal w "0")) (not (string-equal w kx_word)))
                    (format t " |"))
                (set! kx_word w)
                (format t " %s" (kx_phone_name s))))
            (utt.relation.items utt 'Segment))
    (format t "\n")))

(mapcar kx_phones kx_prompts)
