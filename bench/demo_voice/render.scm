;; Renders prompts with festival's US English HTS voice and writes, per
;; prompt ID, the files `kxdb voice` reads:
;;   ID.wav  the speech (the voice's own rate; kxdb resamples it)
;;   ID.lab  `end-time phone` lines; vowels carry their syllable's stress
;;           digit (ae1, ax0)
;;   ID.wrd  `end-time word` lines
;;   ID.txt  the prompt text
;; Expects kx_prompts (a list of (ID "text") entries, as read from a
;; prompt file with (load FILE t)) and kx_outdir to be set before it is
;; loaded.

(voice_cmu_us_slt_arctic_hts)

(define (kx_path name ext)
  (string-append kx_outdir "/" name ext))

(define (kx_phone_name seg)
  (if (string-equal (item.feat seg "ph_vc") "+")
      (string-append (item.name seg)
                     (item.feat seg "R:SylStructure.parent.stress"))
      (item.name seg)))

(define (kx_write_labels utt name)
  (let ((fd (fopen (kx_path name ".lab") "w")))
    (mapcar
     (lambda (seg)
       (format fd "%f %s\n" (item.feat seg "end") (kx_phone_name seg)))
     (utt.relation.items utt 'Segment))
    (fclose fd))
  (let ((fd (fopen (kx_path name ".wrd") "w")))
    (mapcar
     (lambda (w)
       (format fd "%f %s\n" (item.feat w "word_end") (item.name w)))
     (utt.relation.items utt 'Word))
    (fclose fd)))

(define (kx_render entry)
  (let ((name (format nil "%s" (car entry)))
        (text (car (cdr entry))))
    (let ((utt (SynthText text)))
      (utt.save.wave utt (kx_path name ".wav") 'riff)
      (kx_write_labels utt name)
      (let ((fd (fopen (kx_path name ".txt") "w")))
        (format fd "%s\n" text)
        (fclose fd)))))

(mapcar kx_render kx_prompts)
